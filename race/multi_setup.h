#pragma once

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace lr {

/// The game-mode screen "selectYourGameMode". Races start from the store's invitations for
/// now, so the screen sends the player straight on to the board store as a single rider; its
/// buttons animate in meanwhile and "Close" and "Singleplayerplay" keep their taps.
class MultiSetup : public Component {
public:
    /// The race mode the store starts: "invitations", "quickRun" or "runWithFriends".
    static inline std::string myWorkIs;
    static constexpr float kTapReach = 100;

    ClipHandle Menubg;

    void awake() override;
    void update() override;
    const HandlerTableBase* handlers() const override;
    std::string typeName() const override { return "MultiSetup"; }

    /// A placeholder the screen schedules; it does nothing.
    void callingAdd() {}

private:
    void animateButtonsIn();
    void goToStoreAlone();
};

}  // namespace lr
