#pragma once

#include "platform/core/component.h"

namespace lr {

/// The menu's music from the splash on, so the game is never silent while it starts: it
/// begins in the frame after the first one is drawn (making the loop would otherwise hold up
/// the first picture), muted when the player chose silence. The menu then plays the same
/// loop on.
class SplashMusic : public Component {
public:
    void start() override;
    std::string typeName() const override { return "SplashMusic"; }

private:
    Routine playAfterFirstFrame();
};

}  // namespace lr
