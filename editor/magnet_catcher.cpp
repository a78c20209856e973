/*
 * Hands each coin that enters the trigger to the live straight-track rider; without a rider or
 * with the magnet off, contacts are ignored.
 */
#include "editor/magnet_catcher.h"

#include "editor/plyer_m_stright.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace lr {

void MagnetCatcher::onTriggerEnter(Collider& other) {
    PlyerMStright* rider = PlyerMStright::playerStraight;
    if (!rider || !PlyerMStright::magnetEnabled) return;
    if (other.gameObject().compareTag("Coin")) rider->catchCoin(other.gameObject());
}

}  // namespace lr
