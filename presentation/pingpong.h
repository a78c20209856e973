#pragma once

#include <string>

#include "platform/core/component.h"

namespace lr {

/// A pulsing button: two seconds after it starts it settles to 0.9 of its size at full
/// opacity, then breathes between 0.9 and 1 with the slowly dying wobble of
/// "easeOutElasticOrlin", a new 2 s pulse every second. Its depth is left alone: a flat
/// button pressed to no depth would lose the caption standing on its face.
class Pingpong : public Component {
public:
    static constexpr float kSmall = 0.9f;
    static constexpr float kPulseSeconds = 2.0f;
    static constexpr float kPulseEvery = 1.0f;

    const HandlerTableBase* handlers() const override;
    std::string typeName() const override { return "Pingpong"; }
    void start() override;

    void youBlink1();
    void youBlink2();

private:
    void pulseTo(float size);
};

}  // namespace lr
