#include "platform/net/keep_alive.h"

#include <enet/enet.h>

namespace lr {

bool KeepAlive::due(std::uint64_t nowMillis) {
    if (interval_ == 0) return false;
    if (started_ && nowMillis - last_ < interval_) return false;
    started_ = true;
    last_ = nowMillis;
    return true;
}

void KeepAlive::serve(ENetPeer* peer, std::uint64_t nowMillis) {
    if (peer && peer->state == ENET_PEER_STATE_CONNECTED && due(nowMillis)) enet_peer_ping(peer);
}

std::uint32_t answerlessFor(const ENetPeer& peer, std::uint32_t nowMillis) {
    if (peer.lastReceiveTime == 0) return 0;
    // As ENet's own time comparison: a "difference" past a day means the answer is newer than
    // `nowMillis` (another thread's clock read), not a day of silence.
    constexpr std::uint32_t kOverflow = 86'400'000;
    const std::uint32_t since = nowMillis - peer.lastReceiveTime;
    return since >= kOverflow ? 0 : since;
}

}  // namespace lr
