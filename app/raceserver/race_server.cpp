#include "app/raceserver/race_server.h"

#include <enet/enet.h>
#include <unistd.h>

#include <chrono>
#include <ctime>

namespace lr::raceserver {
namespace {

std::uint64_t steadyMillis() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

void stderrLine(std::string_view text) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    const std::size_t n = std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ ", &utc);
    std::string out(stamp, n);
    out.append(text);
    out += '\n';
    // One write(2) per line, so lines from a server and a game in one process never tear.
    const ssize_t ignored = ::write(STDERR_FILENO, out.data(), out.size());
    (void)ignored;
}

}  // namespace

const std::vector<RaceServer::Route>& RaceServer::routes() {
    static const std::vector<Route> table{
        {FrameKind::Hello, &RaceServer::onHello},
        {FrameKind::Automatch, &RaceServer::onAutomatch},
        {FrameKind::CreateFriendsRoom, &RaceServer::onCreateFriendsRoom},
        {FrameKind::JoinByCode, &RaceServer::onJoinByCode},
        {FrameKind::Invite, &RaceServer::onInvite},
        {FrameKind::Accept, &RaceServer::onAccept},
        {FrameKind::Decline, &RaceServer::onDecline},
        {FrameKind::ListInvitations, &RaceServer::onListInvitations},
        {FrameKind::Leave, &RaceServer::onLeave},
        {FrameKind::SendToOne, &RaceServer::onSendToOne},
        {FrameKind::SendToAll, &RaceServer::onSendToAll},
        {FrameKind::UnlockAchievement, &RaceServer::onUnlock},
        {FrameKind::IncrementAchievement, &RaceServer::onIncrement},
        {FrameKind::SubmitScore, &RaceServer::onSubmitScore},
        {FrameKind::AskAchievements, &RaceServer::onAskAchievements},
        {FrameKind::AskLeaderboard, &RaceServer::onAskLeaderboard},
    };
    return table;
}

RaceServer::RaceServer(RaceServerConfig config)
    : config_(std::move(config)), random_(config_.seed ? config_.seed : std::random_device{}()) {}

RaceServer::~RaceServer() {
    if (!host_) return;
    closeAll();
    enet_host_destroy(host_);
}

void RaceServer::log(const std::string& line) {
    if (config_.log) {
        config_.log(line);
    } else {
        stderrLine(line);
    }
}

bool RaceServer::bind() {
    ENetAddress address{};
    if (!enet_.ready() || enet_address_set_host(&address, config_.host.c_str()) != 0) {
        log("race server: cannot use the address " + config_.host);
        return false;
    }
    address.port = static_cast<enet_uint16>(config_.port);
    host_ =
        enet_host_create(&address, static_cast<std::size_t>(config_.maxPeers), kChannelCount, 0, 0);
    if (!host_) {
        log("race server: cannot listen on " + config_.host + ":" + std::to_string(config_.port) +
            " (in use, or not an address of this machine)");
        return false;
    }
    port_ = host_->address.port;
    if (port_ == 0) {
        // ENet keeps the asked-for port; with 0 the socket knows the one it was given.
        ENetAddress bound{};
        if (enet_socket_get_address(host_->socket, &bound) == 0) port_ = bound.port;
    }
    return true;
}

void RaceServer::run() {
    while (!stopRequested_) serviceOnce(5);
    closeAll();
}

void RaceServer::serviceOnce(std::uint32_t timeoutMillis) {
    if (!host_) return;
    ENetEvent event;
    int got = enet_host_service(host_, &event, timeoutMillis);
    while (got > 0) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            onConnect(event.peer);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            onReceive(event.peer, {event.packet->data, event.packet->dataLength}, event.channelID);
            enet_packet_destroy(event.packet);
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            onDisconnect(event.peer);
        }
        got = enet_host_check_events(host_, &event);
    }
    if (keepAlive_.due(steadyMillis())) {
        for (ENetPeer* peer = host_->peers; peer < host_->peers + host_->peerCount; ++peer) {
            if (peer->state != ENET_PEER_STATE_CONNECTED) continue;
            if (answerlessFor(*peer, host_->serviceTime) >= config_.timeoutMaximum) {
                giveUp(peer);
                continue;
            }
            enet_peer_ping(peer);
        }
    }
    // Relays queued while handling this turn leave now, not on the next turn.
    enet_host_flush(host_);
}

void RaceServer::onConnect(ENetPeer* peer) {
    enet_peer_timeout(peer, 0, config_.timeoutMinimum, config_.timeoutMaximum);
    enet_peer_ping_interval(peer, config_.pingInterval);
    // ENet's throttle drops unreliable packets whenever round trips wobble (a busy phone, a
    // busy server); a position sync is tiny and the newest one matters, so it never drops
    // them on purpose. The sequenced channel still drops one that arrives late.
    enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                 ENET_PEER_PACKET_THROTTLE_SCALE, 0);
    auto player = std::make_unique<Player>(config_.messagesPerSecond);
    player->id = "p" + std::to_string(++nextId_);
    player->peer = peer;
    peer->data = player.get();
    players_.emplace(player->id, std::move(player));
    ++counters_.peers;
}

void RaceServer::onReceive(ENetPeer* peer, std::span<const std::uint8_t> bytes,
                           std::uint8_t channel) {
    auto* player = static_cast<Player*>(peer->data);
    if (!player) return;  // dropped already; its goodbye is on the way
    if (!player->gate.admit(steadyMillis())) {
        drop(*player, CloseReason::Flood,
             "more than " + std::to_string(config_.messagesPerSecond) + " messages in a second");
        return;
    }
    if (bytes.size() > kMaxFrameBytes) {
        drop(*player, CloseReason::Malformed,
             "a frame of " + std::to_string(bytes.size()) + " bytes, over the " +
                 std::to_string(kMaxFrameBytes) + " allowed");
        return;
    }
    const auto frame = parseFrame(bytes);
    const Route* route = nullptr;
    for (const Route& r : routes()) {
        if (frame && r.kind == frame->kind) route = &r;
    }
    if (!route) {
        drop(*player, CloseReason::Malformed,
             "a malformed frame of " + std::to_string(bytes.size()) + " bytes" +
                 (bytes.empty() ? std::string() : ", kind byte " + std::to_string(bytes[0])));
        return;
    }
    if (player->name.empty() && frame->kind != FrameKind::Hello) {
        drop(*player, CloseReason::NoHello, "a request before its display name");
        return;
    }
    (this->*route->handler)(*player, *frame, channel);
}

void RaceServer::onDisconnect(ENetPeer* peer) {
    auto* player = static_cast<Player*>(peer->data);
    if (!player) return;
    log("race server: " + player->id + " (" + player->name + ") left");
    forget(*player);
}

// ENet looks at its give-up time only when one of its resends falls due, and those wait twice
// as long each time, so a vanished peer could linger seconds past it (6.4 s seen for 4 s on a
// busy machine). Every live peer answers the quarter-second pings, so no answer for the whole
// give-up time is the same judgement, made on time.
void RaceServer::giveUp(ENetPeer* peer) {
    onDisconnect(peer);
    enet_peer_reset(peer);
}

void RaceServer::drop(Player& player, CloseReason reason, const std::string& why) {
    log("race server: dropped " + player.id + " (" + player.name + "): " + why);
    ++counters_.peersDropped;
    enet_peer_disconnect(player.peer, static_cast<enet_uint32>(reason));
    forget(player);
}

void RaceServer::forget(Player& player) {
    leaveRoom(player);
    for (auto it = invitations_.begin(); it != invitations_.end();) {
        const std::string id = it->first;
        const bool forPlayer = it->second.to == player.id;
        ++it;
        if (forPlayer) removeInvitation(id, false);
    }
    if (auto it = online_.find(player.name); it != online_.end() && it->second == &player)
        online_.erase(it);
    player.peer->data = nullptr;
    --counters_.peers;
    players_.erase(player.id);  // `player` is gone from here on
}

void RaceServer::send(Player& to, const Frame& frame, std::uint8_t channel) {
    const auto bytes = encodeFrame(frame);
    const enet_uint32 flags = channel == kReliableChannel ? ENET_PACKET_FLAG_RELIABLE : 0;
    enet_peer_send(to.peer, channel, enet_packet_create(bytes.data(), bytes.size(), flags));
}

void RaceServer::notice(Player& to, const std::string& text) {
    Frame f;
    f.kind = FrameKind::Notice;
    f.tail = text;
    send(to, f);
}

RaceServer::Player* RaceServer::playerById(const std::string& id) {
    auto it = players_.find(id);
    return it == players_.end() ? nullptr : it->second.get();
}

void RaceServer::closeAll(std::uint32_t graceMillis) {
    if (!host_) return;
    const std::size_t rooms = rooms_.size();
    for (auto& [id, player] : players_) {
        enet_peer_disconnect(player->peer, static_cast<enet_uint32>(CloseReason::ServerClosing));
        player->peer->data = nullptr;
    }
    players_.clear();
    online_.clear();
    rooms_.clear();
    codes_.clear();
    invitations_.clear();
    counters_.peers = 0;
    counters_.rooms = 0;
    // ENet stops counting a peer as connected as soon as its goodbye is queued, so the wait
    // looks at the peers' own states: each leaves once it has acknowledged the goodbye.
    auto anyLeft = [this] {
        for (std::size_t i = 0; i < host_->peerCount; ++i) {
            if (host_->peers[i].state != ENET_PEER_STATE_DISCONNECTED) return true;
        }
        return false;
    };
    enet_host_flush(host_);
    const std::uint64_t until = steadyMillis() + graceMillis;
    ENetEvent event;
    while (steadyMillis() < until && anyLeft()) {
        if (enet_host_service(host_, &event, 10) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE)
            enet_packet_destroy(event.packet);
    }
    if (rooms > 0) log("race server: closed " + std::to_string(rooms) + " rooms");
}

}  // namespace lr::raceserver
