#pragma once

#include "platform/core/component.h"

namespace lr {

/// A floating coin text ("+1") of the coin burst: it rises to local y = 8 over 0.7 s, fades
/// out over 0.2 s and is destroyed 2 s after it started. Needs the engine's TweenSystem; the
/// fade acts on the object's AlphaTarget components.
class coin3Deffect : public Component {
public:
    static constexpr float kRiseTo = 8.0f;
    static constexpr float kRiseSeconds = 0.7f;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kLifeSeconds = 2.0f;

    std::string typeName() const override { return "coin3Deffect"; }
    void start() override;
};

}  // namespace lr
