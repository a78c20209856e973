#pragma once

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class GameObject;

/// The first-run swipe tutorial. Nine seconds into a player's first single runs the rider
/// stops and a hint asks for a swipe up; each right swipe lets the rider go for 0.8 s before
/// it stops again for the next hint (down, right, left). The swipe reader enforces the awaited
/// gesture and ends the tutorial, storing "Helpshown", after the left swipe.
class HelpController : public Component {
public:
    /// The tutorial runs.
    static inline bool isHelpOn = false;
    /// The gesture awaited: 1 up, 2 down, 3 right, 4 left; 0 before the first hint.
    static inline int HelpIndex = 0;
    static inline HelpController* mee = nullptr;

    static constexpr float kFirstHintSeconds = 9;

    /// The four hints, scene objects that move to show the swipe they ask for.
    Ref<GameObject> helpJump, helpSlide, helpRight, helpLeft;

    const HandlerTableBase* handlers() const override;
    std::string typeName() const override { return "HelpController"; }
    void awake() override;
    void onDestroy() override;

    void StartShowingHelp();
    void AssaignIndex();

    /// Hides the four hints.
    void hideHints();
    /// Shows the hint of a tutorial step (1 up, 2 down, 3 right, 4 left) and no other.
    void showHint(int step);
};

}  // namespace lr
