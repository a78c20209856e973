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

}  // namespace lr
