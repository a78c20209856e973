#include "platform/net/realtime_client.h"

#include <enet/enet.h>

#include <utility>

#include "platform/net/keep_alive.h"

namespace lr {
namespace {

// How long the worker waits on the socket per turn: the most a queued frame waits to go.
constexpr enet_uint32 kServiceMillis = 1;
// Time the server gets to hear a polite disconnect before the worker gives up on it.
constexpr int kGoodbyeTurns = 100;
// Frames from the server may be larger than a client's (a room's JSON).
constexpr std::size_t kMaxServerFrame = 64 * 1024;

struct HostCloser {
    void operator()(ENetHost* host) const { enet_host_destroy(host); }
};

}  // namespace

RealtimeClient::RealtimeClient(RealtimeTiming timing) : timing_(timing) {}

RealtimeClient::~RealtimeClient() {
    disconnect();
}

bool RealtimeClient::connect(const std::string& host, std::uint16_t port,
                             const std::string& displayName) {
    if (worker_.joinable() || !enet_.ready()) return false;
    ENetAddress address{};
    if (enet_address_set_host(&address, host.c_str()) != 0) return false;
    stop_ = false;
    worker_ = std::thread(&RealtimeClient::work, this, host, port, displayName);
    return true;
}

void RealtimeClient::disconnect() {
    stop_ = true;
    if (worker_.joinable()) worker_.join();
    connected_ = false;
}

void RealtimeClient::send(const Frame& frame, bool reliable) {
    sendBytes(encodeFrame(frame), reliable);
}

void RealtimeClient::sendBytes(std::vector<std::uint8_t> bytes, bool reliable) {
    std::lock_guard lock(mutex_);
    outbox_.push_back({std::move(bytes), reliable});
}

std::vector<RealtimeEvent> RealtimeClient::poll() {
    std::lock_guard lock(mutex_);
    return std::exchange(inbox_, {});
}

void RealtimeClient::push(RealtimeEvent event) {
    std::lock_guard lock(mutex_);
    inbox_.push_back(std::move(event));
}

void RealtimeClient::sendQueued(void* peerHandle) {
    auto* peer = static_cast<ENetPeer*>(peerHandle);
    std::deque<Outgoing> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(outbox_);
    }
    for (Outgoing& out : batch) {
        ENetPacket* packet = enet_packet_create(out.bytes.data(), out.bytes.size(),
                                                out.reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
        enet_peer_send(peer, out.reliable ? kReliableChannel : kUnreliableChannel, packet);
    }
}

void RealtimeClient::work(std::string host, std::uint16_t port, std::string displayName) {
    auto failed = [this](CloseReason reason, std::string detail) {
        connected_ = false;
        push({RealtimeEvent::Kind::ConnectionFailed, {}, reason, std::move(detail)});
    };
    std::unique_ptr<ENetHost, HostCloser> client(enet_host_create(nullptr, 1, kChannelCount, 0, 0));
    ENetAddress address{};
    if (!client || enet_address_set_host(&address, host.c_str()) != 0) {
        failed(CloseReason::None, "cannot open a client socket");
        return;
    }
    address.port = port;
    ENetPeer* peer = enet_host_connect(client.get(), &address, kChannelCount, 0);
    if (!peer) {
        failed(CloseReason::None, "cannot start a connection");
        return;
    }
    enet_peer_timeout(peer, 0, timing_.timeoutMinimum, timing_.timeoutMaximum);
    enet_peer_ping_interval(peer, timing_.pingInterval);
    KeepAlive keepAlive(timing_.pingInterval);
    bool up = false;
    while (!stop_) {
        if (up) {
            // ENet weighs its give-up time only when a resend falls due, each twice as late as
            // the last, so a dead server could linger seconds past it; a live one answers the
            // quarter-second pings, so a whole give-up time without an answer decides on time.
            if (answerlessFor(*peer, enet_time_get()) >= timing_.timeoutMaximum) {
                enet_peer_reset(peer);
                failed(CloseReason::None, "the connection was lost");
                return;
            }
            sendQueued(peer);
            keepAlive.serve(peer, enet_time_get());
            roundTrip_ = peer->roundTripTime;
        }
        ENetEvent event;
        int got = enet_host_service(client.get(), &event, kServiceMillis);
        while (got > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                up = true;
                // Unreliable messages are not thinned out when round trips wobble (see the
                // server's side of this).
                enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                             ENET_PEER_PACKET_THROTTLE_SCALE, 0);
                connected_ = true;
                const auto hello = encodeFrame(textFrame(FrameKind::Hello, displayName));
                enet_peer_send(
                    peer, kReliableChannel,
                    enet_packet_create(hello.data(), hello.size(), ENET_PACKET_FLAG_RELIABLE));
                push({RealtimeEvent::Kind::Connected, {}, CloseReason::None, {}});
            } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                std::span<const std::uint8_t> bytes(event.packet->data, event.packet->dataLength);
                if (auto frame = parseFrame(bytes, kMaxServerFrame)) {
                    push({RealtimeEvent::Kind::Received, std::move(*frame), CloseReason::None, {}});
                } else {
                    push({RealtimeEvent::Kind::Garbled,
                          {},
                          CloseReason::None,
                          std::to_string(bytes.size()) + " bytes"});
                }
                enet_packet_destroy(event.packet);
            } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                const auto reason = static_cast<CloseReason>(event.data);
                failed(reason, up ? (reason == CloseReason::None ? "the connection was lost"
                                                                 : closeReasonText(reason))
                                  : "no answer from the race server");
                return;
            }
            got = enet_host_check_events(client.get(), &event);
        }
    }
    if (!up) return;
    // A polite goodbye lets the server tell the room at once instead of after its timeout.
    sendQueued(peer);
    enet_peer_disconnect_later(peer, 0);
    for (int turn = 0; turn < kGoodbyeTurns; ++turn) {
        ENetEvent event;
        if (enet_host_service(client.get(), &event, kServiceMillis) > 0) {
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) break;
        }
    }
}

}  // namespace lr
