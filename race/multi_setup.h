#pragma once

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace lr {

/// The game-mode screen "selectYourGameMode". Opened by PLAY it sends the player straight on
/// to the board store as a single rider. Opened by RACE (openAsLobby) it is the race lobby:
/// a quick race, a race with 2 or 4 friends (a room of one's own, whose code is shown to
/// share, or a friend's by its code), computer riders, the invitations, a single ride and
/// Close. Every race goes through the board store, whose StartRace runs the chosen mode.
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
    /// The race service's room codes are five letters and digits.
    static constexpr std::size_t kRoomCodeLength = 5;

    ClipHandle Menubg;

    void awake() override;
    void update() override;
    void onGui() override;
    const HandlerTableBase* handlers() const override;
    std::string typeName() const override { return "MultiSetup"; }

    /// A placeholder the screen schedules; it does nothing.
    void callingAdd() {}

    /// The lobby's choices, as its buttons make them.
    void chooseQuickRace();
    void chooseFriendsRace(int riders);
    void chooseJoinByCode(const std::string& code);
    void chooseComputerRace();
    void chooseInvitations();
    bool isLobby() const { return lobby_; }

private:
    void animateButtonsIn();
    void goToStoreAlone();
    void goToStoreRacing(const char* mode);
    void drawInvitations(float x, float y, float width);

    std::string typedCode_;
    bool inboxOpen_ = false;

    bool lobby_ = false;
};

}  // namespace lr
