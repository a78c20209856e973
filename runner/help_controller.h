#pragma once

#include "platform/core/component.h"

namespace lr {

/// The first-run swipe tutorial's state. The swipe reader gates gestures on it.
class HelpController : public Component {
public:
    /// The tutorial runs.
    static inline bool isHelpOn = false;
    /// The gesture awaited: 1 up, 2 down, 3 right, 4 left; 0 before the first hint.
    static inline int HelpIndex = 0;
    static inline HelpController* mee = nullptr;

    void awake() override { mee = this; }
    void onDestroy() override {
        if (mee == this) mee = nullptr;
    }
    std::string typeName() const override { return "HelpController"; }

    /// Hides the four hints.
    virtual void hideHints() {}
    /// Shows the hint of a tutorial step (2 down, 3 right, 4 left).
    virtual void showHint(int /*step*/) {}
};

}  // namespace lr
