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
    /// The next time the screen opens it stays as the race lobby instead of passing on to the
    /// store: set by the menu's RACE button and by a race that ended or failed.
    static inline bool openAsLobby = false;
    /// A friends race: riders in all (3 with 2 friends, 5 with 4), and the room code typed
    /// to join a friend's room (empty: open a room of our own).
    static inline int friendsRiders = 3;
    static inline std::string codeToJoin;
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

    bool lobby_ = false;
};

}  // namespace lr
