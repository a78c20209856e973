#pragma once

#include <string>

#include "platform/core/component.h"
#include "race/computer_rider.h"

namespace lr {

/// How a race gathers its riders: a quick race by automatch, a friends room by its code,
/// or computer riders alone. It lives on the match manager's object for the whole program,
/// hears the race service's room events, and hands over to the match manager once every
/// rider's look is known (which starts the race). Main thread only.
class RaceRoomFlow : public Component {
public:
    static inline RaceRoomFlow* mee = nullptr;
    /// A quick race that finds no other player within this many seconds is filled with
    /// computer riders.
    static constexpr float kQuickRaceWait = 10.0f;
    /// The computer riders' skill for the next race.
    static inline RaceDifficulty difficulty = RaceDifficulty::Normal;

    enum class Kind { None, Computer, Quick, Friends };

    void awake() override;
    void onDestroy() override;
    void update() override;
    const HandlerTableBase* handlers() const override;
    std::string typeName() const override { return "RaceRoomFlow"; }

    /// A race against `riders` computer riders (1 to 4), no service needed.
    void startComputerRace(int riders);
    /// The same tables, for a race scene already loading: nothing more is loaded.
    void prepareComputerRace(int riders);
    /// Automatch with one other player; computer riders after kQuickRaceWait.
    void startQuickRace();
    /// A friends room for `riders` riders in all (3 or 5): its code is shown to share.
    void startFriendsRace(int riders);
    /// Signs in and asks for the invitations waiting for this player.
    void openInbox();
    /// Joins the friends room whose code the player typed.
    void joinFriendsRace(const std::string& code);
    /// Once the friends room being opened is open, invites the online player `displayName`.
    void inviteWhenOpen(const std::string& displayName) { invitee_ = displayName; }
    /// Joins the friends race of invitation `invitationId` (one from the inbox).
    void acceptInvitation(const std::string& invitationId);
    /// Signs in and accepts the next invitation that comes.
    void awaitInvitation();
    /// The kind of the race being gathered or ridden.
    Kind kind() const { return kind_; }
    /// The participant ids of computer riders start with this.
    static constexpr const char* kComputerIdPrefix = "ai";
    static bool isComputerId(const std::string& id);

    /// Named handler: the quick race's wait is over.
    void fillWithComputerRiders();

private:
    void signIn();
    void onRoomFull(bool ok);
    void onFriendsRoomOpen(bool ok);
    void onSignedIn(bool ok);
    void sendOwnLook();
    void fillTablesForComputers(int riders, bool go);

    Kind kind_ = Kind::None;
    int friendsRiders_ = 0;
    std::string codeToJoin_;
    bool waitingForSignIn_ = false;
    bool joining_ = false;
    bool inboxAsked_ = false;
    std::string invitee_;
    bool acceptNext_ = false;
    int tokens_[4] = {};
    bool subscribed_ = false;
};

}  // namespace lr
