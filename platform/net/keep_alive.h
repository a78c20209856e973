#pragma once

#include <cstdint>

typedef struct _ENetPeer ENetPeer;

namespace lr {

/// Pings an ENet peer every interval, whether or not a reliable message still waits for its
/// acknowledgement. ENet pings on its own only while nothing waits, so a lost message's
/// resends, each after twice the wait of the one before, are all the link gets until the
/// give-up time: at a 600 ms round trip that is three tries in four seconds, and with 5 % lost
/// each way a race's worth of messages lost a connection now and then. A ping every interval
/// is one more try each interval, so a live peer is kept on any link where something gets
/// through; a silent one is still given up the give-up time after its first unanswered ping.
class KeepAlive {
public:
    explicit KeepAlive(std::uint32_t intervalMillis) : interval_(intervalMillis) {}

    /// Whether a ping is due at `nowMillis` (any steady clock in milliseconds); the first
    /// call says yes. An interval of 0 never pings.
    bool due(std::uint64_t nowMillis);
    /// Queues a ping to `peer` when one is due at `nowMillis`.
    void serve(ENetPeer* peer, std::uint64_t nowMillis);

private:
    std::uint32_t interval_;
    std::uint64_t last_ = 0;
    bool started_ = false;
};

/// How long `peer` has given no answer at all at `nowMillis` (ENet's clock, enet_time_get),
/// counted from the last acknowledgement it sent; 0 while it has sent none yet.
std::uint32_t answerlessFor(const ENetPeer& peer, std::uint32_t nowMillis);

}  // namespace lr
