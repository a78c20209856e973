/*
 * Turns five race bridge events into changes of lobby mode, match settings, pop-ups and scene. The
 * handlers are attached in awake() and detached in onDestroy(), with one token per event linking
 * the two. What they decide is left in static fields of MultiSetup, TarnMultiManager and
 * RunChoice, where it outlives this component. The two handlers that finish an inbox or invite
 * request clear the busy display before looking at the result, so a failure clears it too.
 */
#include "race/gpgs_multiplayer_event_listener.h"

#include <algorithm>

#include "game/run_choice.h"
#include "platform/core/engine.h"
#include "race/multi_setup.h"
#include "race/popup_manager.h"
#include "race/race_bridge.h"
#include "race/race_text.h"
#include "race/realtime_multiplayer.h"
#include "race/tarn_multi_manager.h"

namespace lr {

void GPGSMultiplayerEventListener::awake() {
    subscribe();
}

void GPGSMultiplayerEventListener::onDestroy() {
    unsubscribe();
}

// Runs once, from awake(), so a bridge has to exist by then for this component to hear anything.
void GPGSMultiplayerEventListener::subscribe() {
    RaceBridge* bridge = RaceBridge::current();
    if (!bridge) return;
    RaceBridgeEvents& e = bridge->events();
    // The handlers capture this, so they must not outlast the component. Each slot of tokens_
    // belongs to one event, and unsubscribe() relies on the same order.
    tokens_[0] =
        e.invitationReceived.add([this](const std::string& id) { onInvitationReceivedEvent(id); });
    tokens_[1] =
        e.invitationRemoved.add([this](const std::string& id) { onInvitationRemovedEvent(id); });
    tokens_[2] = e.waitingRoomCompleted.add([this](bool ok) { onWaitingRoomCompletedEvent(ok); });
    tokens_[3] =
        e.invitationInboxCompleted.add([this](bool ok) { onInvitationInboxCompletedEvent(ok); });
    tokens_[4] =
        e.invitePlayersCompleted.add([this](bool ok) { onInvitePlayersCompletedEvent(ok); });
    subscribed_ = true;
}

void GPGSMultiplayerEventListener::unsubscribe() {
    RaceBridge* bridge = RaceBridge::current();
    if (!bridge || !subscribed_) return;
    RaceBridgeEvents& e = bridge->events();
    e.invitationReceived.remove(tokens_[0]);
    e.invitationRemoved.remove(tokens_[1]);
    e.waitingRoomCompleted.remove(tokens_[2]);
    e.invitationInboxCompleted.remove(tokens_[3]);
    e.invitePlayersCompleted.remove(tokens_[4]);
    subscribed_ = false;
}

void GPGSMultiplayerEventListener::onInvitationReceivedEvent(const std::string& invitationId) {
    log().write("invitation received " + RaceText::forLog(invitationId));
    // Once the player has opened the inbox from the lobby the flag is set, and an invitation
    // arriving then leaves the chosen mode alone.
    if (!alreadyCheckingInvitation) MultiSetup::myWorkIs = "invitations";
}

void GPGSMultiplayerEventListener::onInvitationRemovedEvent(const std::string& invitationId) {
    log().write("invitation removed " + RaceText::forLog(invitationId));
}

void GPGSMultiplayerEventListener::onWaitingRoomCompletedEvent(bool didSucceed) {
    log().write(std::string("waiting room completed ") + (didSucceed ? "true" : "false"));
}

void GPGSMultiplayerEventListener::onInvitationInboxCompletedEvent(bool didSucceed) {
    PopupManager* popups = PopupManager::mee;
    if (popups) popups->hideBusy();
    if (!didSucceed) return;
    // The match settings are written before goToBoardStore() is called at the end. If there is no
    // room to ask, requiredPlayerstoStart keeps its earlier value.
    TarnMultiManager::fromInvitation = true;
    RunChoice::Ismultiplayer = true;
    // The race waits for everyone the room was opened for.
    if (const auto room = RealtimeMultiplayer::getRoom())
        TarnMultiManager::requiredPlayerstoStart = std::clamp(
            room->maxPlayers, TarnMultiManager::kFewestPlayers, TarnMultiManager::kMostPlayers);
    if (popups) {
        popups->showPopup(popups->joiningRoom, true);
        popups->showPopup(popups->blurBoard, true);
    }
    if (TarnMultiManager::mee) TarnMultiManager::mee->goToBoardStore();
}

void GPGSMultiplayerEventListener::onInvitePlayersCompletedEvent(bool didSucceed) {
    PopupManager* popups = PopupManager::mee;
    if (popups) popups->hideBusy();
    if (!didSucceed) return;
    if (popups) {
        popups->showPopup(popups->waitingPop, true);
        popups->showPopup(popups->waitingPopClose, true);
        popups->showPopup(popups->blurBoard, true);
    }
    // Recorded even when there is no PopupManager to show the pop-up, but not after a failed
    // invite.
    waitingShownAt = time().time;
}

}  // namespace lr
