/*
 * Places its object relative to the local player's y and z while holding x at 0, so sideways
 * movement never shifts it.
 */
#include "race/minimap_follow.h"

#include "platform/core/engine.h"
#include "runner/player.h"

namespace lr {

void MinimapFollow::lateUpdate() {
    const Player* rider = Player::Mee;
    if (!rider) return;
    const glm::vec3 p = rider->transform().position();
    transform().setPosition({0, p.y + height, p.z + ahead});
}

}  // namespace lr
