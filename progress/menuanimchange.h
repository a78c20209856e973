#pragma once

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class Animator;

/// Keeps a rider on a menu stand alive: every 5 s it plays one of three idle moves on the
/// rider and its board, and a second later lets them settle back.
class Menuanimchange : public Component {
public:
    static constexpr float kEverySeconds = 5;
    static constexpr float kHoldSeconds = 1;

    Ref<Animator> riderAnimator;
    Ref<Animator> boardAnimator;

    void awake() override;
    const HandlerTableBase* handlers() const override;
    std::string typeName() const override { return "Menuanimchange"; }

    /// Plays one of the three idle moves (or none) on both animators, and settles them a
    /// second later; a disabled component does nothing. Scheduled every kEverySeconds.
    void pickMove();
    /// Puts both animators back to the rest pose ("Count" 0).
    void settle();

private:
    void setCount(int value);
};

}  // namespace lr
