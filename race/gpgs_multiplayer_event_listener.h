#pragma once

#include <string>

#include "platform/core/component.h"

namespace lr {

/// Answers the race service's invitation and room events: an invitation points the lobby at
/// the inbox, an accepted one takes the player to the board store, an opened friends room
/// shows the waiting pop-up. It hears the newest RaceBridge's events while it lives.
class GPGSMultiplayerEventListener : public Component {
public:
    /// The lobby is already looking at the inbox: a new invitation changes no mode.
    static inline bool alreadyCheckingInvitation = false;
    /// This player opened the room.
    bool iamCreator = false;
    /// Game time the waiting pop-up was shown at.
    double waitingShownAt = 0;

    void awake() override;
    void onDestroy() override;
    std::string typeName() const override { return "GPGSMultiplayerEventListener"; }

    void onInvitationReceivedEvent(const std::string& invitationId);
    void onInvitationRemovedEvent(const std::string& invitationId);
    void onWaitingRoomCompletedEvent(bool didSucceed);
    void onInvitationInboxCompletedEvent(bool didSucceed);
    void onInvitePlayersCompletedEvent(bool didSucceed);

private:
    void subscribe();
    void unsubscribe();
    int tokens_[5] = {};
    bool subscribed_ = false;
};

}  // namespace lr
