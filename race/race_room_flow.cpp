/*
 * Gathers the riders for a race and fills the match manager's tables until it can start. Each
 * start method sets kind_ and the number of riders needed; the service's events then come back to
 * the handlers subscribed in awake(), which read kind_ to decide the next step. A full room leads
 * to sendOwnLook(), while computer riders are written straight into the tables by
 * fillTablesForComputers(). A quick race falls back to a computer rider when its timer runs out or
 * the service fails, and kind_ then becomes Computer so that later events leave the race alone.
 */
#include "race/race_room_flow.h"

#include <algorithm>

#include "game/run_choice.h"
#include "game/saved_keys.h"
#include "platform/core/engine.h"
#include "platform/store/store_system.h"
#include "race/multi_setup.h"
#include "race/popup_manager.h"
#include "race/race_bridge.h"
#include "race/realtime_multiplayer.h"
#include "race/tarn_multi_manager.h"

namespace lr {

namespace {

// Looks are numbered 1 to 10, as "Player1" to "Player10".
constexpr int kLooks = 10;

std::string ownLook() {
    return "Player" + std::to_string(RunChoice::myIndex);
}

}  // namespace

const HandlerTableBase* RaceRoomFlow::handlers() const {
    // invoke() and cancelInvoke() reach the method through this text, so the name must match the
    // one used in those calls exactly.
    static const HandlerTable<RaceRoomFlow> table(
        {{"fillWithComputerRiders", &RaceRoomFlow::fillWithComputerRiders}});
    return &table;
}

bool RaceRoomFlow::isComputerId(const std::string& id) {
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test that does not scan the rest of the id.
    return id.rfind(kComputerIdPrefix, 0) == 0;
}

void RaceRoomFlow::awake() {
    // Set before the bridge is looked up, so computer races can still reach this component when
    // there is no race service.
    mee = this;
    RaceBridge* bridge = RaceBridge::current();
    if (!bridge) return;
    RaceBridgeEvents& e = bridge->events();
    // The handlers capture this, so the tokens are kept for onDestroy() to remove them; a handler
    // left behind would call into a destroyed component.
    tokens_[0] = e.waitingRoomCompleted.add([this](bool ok) { onRoomFull(ok); });
    tokens_[1] = e.invitePlayersCompleted.add([this](bool ok) { onFriendsRoomOpen(ok); });
    tokens_[2] = e.authenticationCompleted.add([this](bool ok) { onSignedIn(ok); });
    tokens_[3] = e.invitationReceived.add([this](const std::string& id) {
        // The flag is cleared as it is read, so one awaitInvitation() accepts one invitation and
        // later ones are left for the player.
        if (std::exchange(acceptNext_, false)) acceptInvitation(id);
    });
    subscribed_ = true;
}

void RaceRoomFlow::onDestroy() {
    if (RaceBridge* bridge = RaceBridge::current(); bridge && subscribed_) {
        RaceBridgeEvents& e = bridge->events();
        e.waitingRoomCompleted.remove(tokens_[0]);
        e.invitePlayersCompleted.remove(tokens_[1]);
        e.authenticationCompleted.remove(tokens_[2]);
        e.invitationReceived.remove(tokens_[3]);
    }
    // Cleared only if it still points here, so destroying an old instance does not wipe out a
    // newer one's pointer.
    if (mee == this) mee = nullptr;
}

// --- Computer riders ------------------------------------------------------------------

void RaceRoomFlow::fillTablesForComputers(int riders, bool go) {
    TarnMultiManager* manager = TarnMultiManager::mee;
    if (!manager) return;
    RaceBridge::isAIActivated = true;
    manager->clearMatchTables();
    manager->readyStatusDict.clear();
    manager->allPlayersCharNamesDict.clear();
    manager->gameReady = false;
    MatchState::MyGameState = GameState::SettingUp;
    // The player's own rider is the one added to the computer riders.
    TarnMultiManager::requiredPlayerstoStart = riders + 1;
    if (TarnMultiManager::currentThemename == "0") TarnMultiManager::currentThemename = "1";
    // Computer riders are ready the moment they exist; each shows a look other than the
    // player's, so the player can tell its own rider from theirs.
    for (int i = 1; i <= riders; ++i) {
        const std::string id = kComputerIdPrefix + std::to_string(i);
        manager->readyStatusDict[id] = true;
        // Steps of 3 around the ten looks give offsets 3, 6, 9 and 2 for up to four riders, so
        // none matches the player's look or another rider's. With myIndex 4 they get 7, 10, 3 and
        // 6. Another step or more riders needs this checked again.
        const int look = (RunChoice::myIndex - 1 + i * 3) % kLooks + 1;
        manager->allPlayersCharNamesDict[id] = "Player" + std::to_string(look);
    }
    // addCharName() can set the race going once every look is known, so it comes last, after the
    // computer riders are in the tables. When the race scene is already loading, the look is only
    // written to the table.
    if (go) {
        manager->addCharName(manager->ownId(), ownLook());
    } else {
        manager->allPlayersCharNamesDict[manager->ownId()] = ownLook();
    }
}

void RaceRoomFlow::prepareComputerRace(int riders) {
    kind_ = Kind::Computer;
    // A quick race's timer may still be running from before; it must not fire into this race.
    cancelInvoke("fillWithComputerRiders");
    fillTablesForComputers(std::clamp(riders, 1, 4), false);
}

void RaceRoomFlow::startComputerRace(int riders) {
    kind_ = Kind::Computer;
    cancelInvoke("fillWithComputerRiders");
    fillTablesForComputers(std::clamp(riders, 1, 4), true);
}

void RaceRoomFlow::fillWithComputerRiders() {
    // This is reached from the timer, a failed sign-in and a failed room, so more than one call
    // can come for the same race. Only the first finds kind_ at Quick; a race already being ridden
    // is left alone too.
    if (kind_ != Kind::Quick || MatchState::MyGameState == GameState::Playing) return;
    log().write("quick race: no other rider within " + std::to_string(int(kQuickRaceWait)) +
                " s; computer riders fill the room");
    RealtimeMultiplayer::leaveRoom();
    if (PopupManager* popups = PopupManager::mee) {
        popups->showPopup(popups->waitingPop, false);
        popups->showPopup(popups->waitingPopClose, false);
    }
    // The room was for two: one computer rider takes the place nobody came for.
    fillTablesForComputers(TarnMultiManager::requiredPlayerstoStart - 1, true);
    kind_ = Kind::Computer;
}

// --- Rooms on the race service ----------------------------------------------------------

void RaceRoomFlow::signIn() {
    RaceBridge* bridge = RaceBridge::current();
    if (!bridge) return;
    if (bridge->isSignedIn()) return onSignedIn(true);
    // The service knows a player by name; one who never typed a name races as a rider of
    // the game's choosing until they do.
    KeyValueStore& store = progressStore(engine());
    if (store.getText(SavedKeys::UserNameKey).empty()) {
        const std::string name = "Rider" + std::to_string(random().range(1000, 10000));
        // The name is stored before authenticate() runs, because that takes the name from the
        // store and fails when it is empty. Being stored, it also stays the player's name in later
        // sessions.
        store.setText(SavedKeys::UserNameKey, name);
        log().write("race: no player name stored; racing as " + name);
    }
    // Raised before the call, so the answer finds it set whenever it arrives.
    waitingForSignIn_ = true;
    bridge->authenticate();
}

void RaceRoomFlow::openInbox() {
    inboxAsked_ = true;
    signIn();
}

void RaceRoomFlow::onSignedIn(bool ok) {
    if (!waitingForSignIn_ && ok) return;
    waitingForSignIn_ = false;
    if (inboxAsked_) {
        inboxAsked_ = false;
        if (ok) RealtimeMultiplayer::showInvitationInbox();
        // An inbox opened by itself ends here. When a quick or friends race is also being
        // gathered, the same answer carries on to open its room.
        if (kind_ == Kind::None || kind_ == Kind::Computer) return;
    }
    if (!ok) {
        log().write("race: cannot sign in to the race service");
        // Without the service no one can join, so the rest of the quick race's wait is skipped. A
        // friends race has no such substitute and just stops.
        if (kind_ == Kind::Quick) fillWithComputerRiders();
        return;
    }
    if (kind_ == Kind::Quick) {
        RealtimeMultiplayer::createRoomProgrammatically(1, 1, 0, 0);
        RealtimeMultiplayer::showWaitingRoom(2);
    } else if (kind_ == Kind::Friends && codeToJoin_.empty()) {
        // The selector counts the other riders, so a race for 3 asks for 2. The waiting room, by
        // contrast, is given the full number, as in the quick race's 2 above.
        RealtimeMultiplayer::showPlayerSelector(friendsRiders_ - 1, friendsRiders_ - 1, 0);
    } else if (kind_ == Kind::Friends) {
        if (RaceBridge* bridge = RaceBridge::current()) bridge->joinRoomWithCode(codeToJoin_);
        // Joining takes time; from here update() watches for the room to appear.
        joining_ = true;
    }
}

void RaceRoomFlow::startQuickRace() {
    kind_ = Kind::Quick;
    RaceBridge::isAIActivated = false;
    TarnMultiManager::requiredPlayerstoStart = 2;
    if (PopupManager* popups = PopupManager::mee) {
        popups->waitingNote = "Looking for another rider";
        for (const Ref<GameObject>* p :
             {&popups->waitingPop, &popups->waitingPopClose, &popups->blurBoard})
            popups->showPopup(*p, true);
    }
    // An earlier wait is dropped first, so a quick race started again gets its full ten seconds.
    cancelInvoke("fillWithComputerRiders");
    invoke("fillWithComputerRiders", kQuickRaceWait);
    // This comes after kind_ and the popups are set, because the fallback does nothing unless the
    // kind is Quick and it has the waiting popups to close.
    if (!RaceBridge::current()) return fillWithComputerRiders();
    signIn();
}

void RaceRoomFlow::startFriendsRace(int riders) {
    kind_ = Kind::Friends;
    RaceBridge::isAIActivated = false;
    friendsRiders_ = riders;
    // An empty code is what makes onSignedIn() open a new room; one left from an earlier join
    // would send the player there instead.
    codeToJoin_.clear();
    TarnMultiManager::requiredPlayerstoStart = riders;
    signIn();
}

void RaceRoomFlow::joinFriendsRace(const std::string& code) {
    kind_ = Kind::Friends;
    RaceBridge::isAIActivated = false;
    codeToJoin_ = code;
    // The room's own size is known once joined; until then it waits for a room of three.
    friendsRiders_ = 3;
    TarnMultiManager::requiredPlayerstoStart = friendsRiders_;
    if (PopupManager* popups = PopupManager::mee) {
        popups->waitingNote = "Joining room " + code;
        for (const Ref<GameObject>* p :
             {&popups->waitingPop, &popups->waitingPopClose, &popups->blurBoard})
            popups->showPopup(*p, true);
    }
    signIn();
}

// Unlike the other friends routes this does not sign in; it joins at once, so the session the
// invitation came through must still be open.
void RaceRoomFlow::acceptInvitation(const std::string& invitationId) {
    kind_ = Kind::Friends;
    RaceBridge::isAIActivated = false;
    codeToJoin_.clear();
    // The room's own size is known once joined, as for a room joined by its code.
    friendsRiders_ = 3;
    TarnMultiManager::requiredPlayerstoStart = friendsRiders_;
    RealtimeMultiplayer::joinRoomWithInvitation(invitationId);
    joining_ = true;
}

void RaceRoomFlow::awaitInvitation() {
    // Set before the inbox is asked for, so that even the first invitation to arrive is accepted.
    acceptNext_ = true;
    openInbox();
}

void RaceRoomFlow::update() {
    if (!joining_) return;
    const auto room = RealtimeMultiplayer::getRoom();
    // The room is looked for every frame until it exists; joining_ stays set meanwhile and is
    // cleared once, so the waiting room opens a single time.
    if (!room) return;
    // Joined: the room says how many riders it was opened for.
    joining_ = false;
    friendsRiders_ = std::clamp(room->maxPlayers, TarnMultiManager::kFewestPlayers,
                                TarnMultiManager::kMostPlayers);
    TarnMultiManager::requiredPlayerstoStart = friendsRiders_;
    RealtimeMultiplayer::showWaitingRoom(friendsRiders_);
}

void RaceRoomFlow::onFriendsRoomOpen(bool ok) {
    if (kind_ != Kind::Friends || !ok) return;
    const auto room = RealtimeMultiplayer::getRoom();
    if (PopupManager* popups = PopupManager::mee) {
        popups->waitingNote =
            "Room code " + (room ? room->code : std::string("?")) + " - tell your friends";
        popups->showPopup(popups->loadingscreen, false);
    }
    log().write("race: friends room " + (room ? room->code : std::string("?")) + " open for " +
                std::to_string(friendsRiders_) + " riders");
    if (!invitee_.empty()) {
        if (RaceBridge* bridge = RaceBridge::current()) bridge->invitePlayer(invitee_);
        // Cleared after use, so the next friends room does not invite the same player again.
        invitee_.clear();
    }
    RealtimeMultiplayer::showWaitingRoom(friendsRiders_);
}

void RaceRoomFlow::onRoomFull(bool ok) {
    if (kind_ != Kind::Quick && kind_ != Kind::Friends) return;
    if (!ok) {
        if (kind_ == Kind::Quick) fillWithComputerRiders();
        return;
    }
    // The other rider has come. Left running, the timer would make this device leave the room and
    // race a computer rider instead.
    cancelInvoke("fillWithComputerRiders");
    if (const auto room = RealtimeMultiplayer::getRoom()) {
        // The number needed now follows the riders present, within the manager's limits, instead
        // of the number the room was opened for. Waiting for the look of a rider who never came
        // would hold up the start.
        TarnMultiManager::requiredPlayerstoStart =
            std::clamp(static_cast<int>(room->participants.size()),
                       TarnMultiManager::kFewestPlayers, TarnMultiManager::kMostPlayers);
    }
    sendOwnLook();
}

void RaceRoomFlow::sendOwnLook() {
    TarnMultiManager* manager = TarnMultiManager::mee;
    if (!manager) return;
    // Joining: the others start their ready and rider tables afresh ("J") before they hear
    // this rider's look. Messages from one sender keep their order, and no one goes to the
    // race before every look is in, so no "J" can empty a table the race already filled.
    manager->controlMessage = 'J';
    manager->sendControlMessage();
    manager->sendToAll("oppchar_" + ownLook());
    // The player's own look is entered last, once the others have been sent it, because this call
    // may be the one that completes the looks and starts the race.
    manager->addCharName(manager->ownId(), ownLook());
}

}  // namespace lr
