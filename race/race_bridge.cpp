/*
 * Turns the game's calls into frames for the race server, and the server's answers into events. A
 * call such as createRoomProgrammatically sends its frame and returns; beginFrame later polls the
 * client, onFrame picks a handler, and the handler updates the room, invitations or sign-in state
 * before raising an event. asked_ remembers the open room request, so the next room description or
 * notice can be matched to it. waitingFor_ is separate: beginFrame checks it against the room's
 * participants. Outcomes already known inside a call go through deferred_ to the start of the next
 * frame.
 */
#include "race/race_bridge.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace lr {
namespace {

RaceBridge* gCurrent = nullptr;

}  // namespace

RaceBridge::RaceBridge(Engine& engine, RaceBridgeConfig config)
    : engine_(engine), config_(std::move(config)) {
    gCurrent = this;
}

RaceBridge::~RaceBridge() {
    // An older bridge destroyed after a newer one was made must not clear the newer one's
    // registration.
    if (gCurrent == this) gCurrent = nullptr;
}

RaceBridge* RaceBridge::current() {
    return gCurrent;
}

void RaceBridge::log(const std::string& line) {
    engine_.log().write(line);
}

void RaceBridge::beginFrame() {
    // The list is swapped out first: a handler may defer something new, which then waits for the
    // next frame instead of growing the vector under the loop.
    for (auto& raise : std::exchange(deferred_, {})) raise();
    if (client_) {
        for (RealtimeEvent& event : client_->poll()) onEvent(event);
    }
    // Dropped only after the loop, so the client is not destroyed while its own events are being
    // handled.
    if (lost_) {
        lost_ = false;
        client_.reset();
    }
    pollLanHosts();
    // Checked after the events, so a room description from this frame counts at once. The count is
    // cleared before the raise, so the event comes once and a handler may start a new wait.
    if (waitingFor_ > 0 && room_ && static_cast<int>(room_->participants.size()) >= waitingFor_) {
        waitingFor_ = 0;
        events_.waitingRoomCompleted.raise(true);
    }
}

void RaceBridge::onEvent(RealtimeEvent& event) {
    switch (event.kind) {
        case RealtimeEvent::Kind::Connected:
            break;  // signed in once the Welcome comes
        case RealtimeEvent::Kind::ConnectionFailed:
            onConnectionLost(event);
            break;
        case RealtimeEvent::Kind::Received:
            onFrame(event.frame);
            break;
        case RealtimeEvent::Kind::Garbled:
            log("RaceBridge: the race server sent a frame that does not parse (" + event.detail +
                "); ignored");
            break;
    }
}

void RaceBridge::onFrame(const Frame& f) {
    switch (f.kind) {
        case FrameKind::Welcome:
            onWelcome(f);
            break;
        case FrameKind::RoomState:
            onRoomState(f);
            break;
        case FrameKind::Inbox:
            onInbox(f);
            break;
        case FrameKind::Notice:
            onNotice(f);
            break;
        case FrameKind::Leaderboard:
            onLeaderboard(f);
            break;
        case FrameKind::Achievements:
            log("GamesCore: achievements " + f.tail);
            break;
        case FrameKind::InvitationReceived:
            // The list changes before the raise, here and on removal, so a handler that reads
            // invitations() sees the new state.
            invitations_.push_back({f.text, f.text2});
            events_.invitationReceived.raise(f.text);
            break;
        case FrameKind::InvitationRemoved:
            std::erase_if(invitations_, [&](const auto& i) { return i.invitationId == f.text; });
            events_.invitationRemoved.raise(f.text);
            break;
        case FrameKind::Relayed:
            events_.messageReceived.raise(f.text,
                                          std::vector<std::uint8_t>(f.tail.begin(), f.tail.end()));
            break;
        case FrameKind::PeerLeft:
            events_.peerLeft.raise(f.text);
            break;
        default:
            log("RaceBridge: an unexpected frame from the race server; ignored");
            break;
    }
}

void RaceBridge::onWelcome(const Frame& f) {
    // Id and flag are set before the rest, so online() holds for the record being sent and for the
    // handlers.
    ownId_ = f.text;
    signedIn_ = true;
    log("GSConfig: signed in as " + signedInName_ + " (participant " + ownId_ + ")");
    sendRecordToService();
    events_.authenticationCompleted.raise(true);
}

// One failure has two meanings: after sign-in it is connectionFailed, before it the negative
// answer to authenticate(). The state is cleared before either is raised, so a handler finds no
// room, own id or invitations.
void RaceBridge::onConnectionLost(const RealtimeEvent& event) {
    lost_ = true;
    const bool wasSignedIn = std::exchange(signedIn_, false);
    ownId_.clear();
    invitations_.clear();
    log("RaceBridge: the race server connection failed: " + event.detail);
    roomGone();
    if (wasSignedIn) {
        events_.connectionFailed.raise();
    } else {
        events_.authenticationCompleted.raise(false);
    }
}

// Ends a running wait with false, deferred because leaveRoom calls this straight from game code.
// After a lost connection that event therefore comes a frame later than connectionFailed.
void RaceBridge::roomGone() {
    room_.reset();
    asked_ = Asked::Nothing;
    if (std::exchange(waitingFor_, 0) > 0) {
        deferred_.push_back([this] { events_.waitingRoomCompleted.raise(false); });
    }
}

void RaceBridge::onRoomState(const Frame& f) {
    std::string error;
    auto room = decodeRoomJson(f.tail, error);
    if (!room) {
        log("RaceBridge: a room description that does not decode (" + error +
            "); the last one stands");
        return;
    }
    // Only the first description of a room answers a request; later ones with the same id just
    // refresh it. The calls that open or join a room reset room_ beforehand, so entering the same
    // room again counts as joined too.
    const bool joined = !room_ || room_->roomId != room->roomId;
    room_ = std::move(*room);
    if (!joined) return;
    // Automatch and JoinByCode raise nothing here; their success shows as waitingRoomCompleted,
    // from beginFrame.
    const Asked asked = std::exchange(asked_, Asked::Nothing);
    if (asked == Asked::FriendsRoom) events_.invitePlayersCompleted.raise(true);
    if (asked == Asked::Accept) events_.invitationInboxCompleted.raise(true);
}

void RaceBridge::onInbox(const Frame& f) {
    std::string error;
    auto list = decodeInboxJson(f.tail, error);
    if (!list) {
        log("RaceBridge: an inbox that does not decode (" + error + "); ignored");
        return;
    }
    invitations_ = std::move(*list);
    // Any decoded list clears the flag, but only an empty one completes the inbox; otherwise the
    // player has still to accept or decline. A list nobody asked for just replaces invitations_.
    if (std::exchange(inboxAsked_, false) && invitations_.empty())
        events_.invitationInboxCompleted.raise(false);
}

void RaceBridge::onNotice(const Frame& f) {
    log("RaceBridge: the race server says: " + f.tail);
    // The notice is taken as a refusal of the open request. With none open, as after invitePlayer,
    // it is only logged.
    const Asked asked = std::exchange(asked_, Asked::Nothing);
    if (asked == Asked::Accept) events_.invitationInboxCompleted.raise(false);
    if (asked == Asked::FriendsRoom) events_.invitePlayersCompleted.raise(false);
    // The wait ends only while there is no room; otherwise the short circuit leaves waitingFor_ as
    // it was.
    if ((asked == Asked::Automatch || asked == Asked::JoinByCode) && !room_ &&
        std::exchange(waitingFor_, 0) > 0)
        events_.waitingRoomCompleted.raise(false);
}

void RaceBridge::findLanHosts(const std::string& address, std::uint16_t port) {
    if (!discovery_) discovery_ = std::make_unique<LanDiscovery>();
    if (!discovery_->ask(address, port))
        log("RaceBridge: cannot ask " + address + " for race hosts on the LAN");
}

void RaceBridge::pollLanHosts() {
    if (!discovery_) return;
    // Hosts past the old count are the new ones: with 2 known before and 3 after, only index 2 is
    // raised. This relies on hosts() growing at its end.
    const std::size_t known = discovery_->hosts().size();
    if (!discovery_->poll()) return;
    const std::vector<LanHost> hosts = discovery_->hosts();  // a handler may ask again
    for (std::size_t i = known; i < hosts.size(); ++i) events_.lanHostFound.raise(hosts[i]);
}

const std::vector<LanHost>& RaceBridge::lanHosts() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<LanHost> none;
    return discovery_ ? discovery_->hosts() : none;
}

void RaceBridge::useServer(const std::string& host, std::uint16_t port) {
    // The old connection is closed before the address changes, and authenticate comes last so that
    // it connects to the new one.
    signOut();
    config_.host = host;
    config_.port = port;
    authenticate();
}

// --- Real-time multiplayer --------------------------------------------------------------

void RaceBridge::roomRequest(Frame frame, Asked asked) {
    // Without a client the request ends in a log line, with no event and asked_ unchanged.
    if (!client_) {
        log("RaceBridge: not signed in to the race service; call authenticate() first");
        return;
    }
    // There is one slot, so a new request takes the place of an unanswered one.
    asked_ = asked;
    client_->send(frame);
}

void RaceBridge::createRoomProgrammatically(int minAutomatchPlayers, int maxAutomatchPlayers,
                                            std::uint64_t exclusiveBitMask, std::uint32_t variant) {
    Frame f;
    f.kind = FrameKind::Automatch;
    // The caller counts the other players, the frame everyone: 3 becomes 4. The clamp comes before
    // the cast, so 300 gives 255, where 301 cast straight to a byte would give 45.
    f.minPlayers = static_cast<std::uint8_t>(std::clamp(minAutomatchPlayers + 1, 0, 255));
    f.maxPlayers = static_cast<std::uint8_t>(std::clamp(maxAutomatchPlayers + 1, 0, 255));
    f.mask = exclusiveBitMask;
    f.variant = variant;
    room_.reset();
    roomRequest(f, Asked::Automatch);
}

void RaceBridge::showPlayerSelector(int minPlayers, int maxPlayers, std::uint32_t variant) {
    Frame f;
    f.kind = FrameKind::CreateFriendsRoom;
    f.minPlayers = static_cast<std::uint8_t>(std::clamp(minPlayers + 1, 0, 255));
    f.maxPlayers = static_cast<std::uint8_t>(std::clamp(maxPlayers + 1, 0, 255));
    f.variant = variant;
    room_.reset();
    roomRequest(f, Asked::FriendsRoom);
}

void RaceBridge::showInvitationInbox() {
    if (!client_) {
        log("RaceBridge: not signed in to the race service; the inbox is empty");
        deferred_.push_back([this] { events_.invitationInboxCompleted.raise(false); });
        return;
    }
    inboxAsked_ = true;
    client_->send(textFrame(FrameKind::ListInvitations, ""));
}

void RaceBridge::showWaitingRoom(int minParticipantsToStart) {
    // 0 means not waiting, so smaller counts are raised to 1. If the room already holds enough
    // participants, the next beginFrame completes the wait.
    waitingFor_ = std::max(minParticipantsToStart, 1);
}

void RaceBridge::joinRoomWithInvitation(const std::string& invitationId) {
    room_.reset();
    roomRequest(textFrame(FrameKind::Accept, invitationId), Asked::Accept);
}

void RaceBridge::joinRoomWithCode(const std::string& code) {
    room_.reset();
    roomRequest(textFrame(FrameKind::JoinByCode, code), Asked::JoinByCode);
}

void RaceBridge::invitePlayer(const std::string& displayName) {
    roomRequest(textFrame(FrameKind::Invite, displayName), Asked::Nothing);
}

void RaceBridge::declineInvitation(const std::string& invitationId) {
    roomRequest(textFrame(FrameKind::Decline, invitationId), Asked::Nothing);
    // Removed without waiting for the server, and reported as false in the next frame even when
    // there was no client to send the refusal.
    std::erase_if(invitations_, [&](const auto& i) { return i.invitationId == invitationId; });
    deferred_.push_back([this] { events_.invitationInboxCompleted.raise(false); });
}

void RaceBridge::leaveRoom() {
    // Leave is sent only from a room the server has described, but roomGone runs either way, so a
    // request or wait begun before any room came ends too.
    if (client_ && room_) client_->send(textFrame(FrameKind::Leave, ""));
    roomGone();
}

std::vector<Participant> RaceBridge::getParticipants() const {
    return room_ ? room_->participants : std::vector<Participant>{};
}

std::uint32_t RaceBridge::linkDelayMillis() const {
    return client_ ? client_->roundTripMillis() / 2 : 0;
}

std::string RaceBridge::getCurrentPlayerParticipantId() const {
    return isAIActivated ? kAIParticipantId : ownId_;
}

bool RaceBridge::sendAllowed() {
    // Tested first, so a race against computer opponents logs its own line whether or not there is
    // a room.
    if (isAIActivated) {
        log(kAINoSendLine);
        return false;
    }
    if (!client_ || !room_) {
        log("RaceBridge: a message with no room to go to was dropped");
        return false;
    }
    return true;
}

void RaceBridge::sendRelay(FrameKind kind, const std::string& to,
                           const std::vector<std::uint8_t>& bytes, bool reliable) {
    if (!sendAllowed()) return;
    // The limit applies to the encoded frame, not to the message alone: the kind and recipient
    // take space too, so a message just under the limit can still be refused.
    auto frame = encodeFrame(payloadFrame(kind, to, bytes));
    // The server closes a connection that sends more; better to lose one message.
    if (frame.size() > kMaxFrameBytes) {
        log("RaceBridge: a message of " + std::to_string(bytes.size()) +
            " bytes is over the service's limit; not sent");
        return;
    }
    client_->sendBytes(std::move(frame), reliable);
}

void RaceBridge::sendReliableRealtimeMessage(const std::string& participantId,
                                             const std::vector<std::uint8_t>& message) {
    sendRelay(FrameKind::SendToOne, participantId, message, true);
}

void RaceBridge::sendUnreliableRealtimeMessage(const std::string& participantId,
                                               const std::vector<std::uint8_t>& message) {
    sendRelay(FrameKind::SendToOne, participantId, message, false);
}

void RaceBridge::sendReliableRealtimeMessageToAll(const std::vector<std::uint8_t>& message) {
    sendRelay(FrameKind::SendToAll, "", message, true);
}

void RaceBridge::sendUnreliableRealtimeMessageToAll(const std::vector<std::uint8_t>& message) {
    sendRelay(FrameKind::SendToAll, "", message, false);
}

}  // namespace lr
