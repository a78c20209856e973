/*
 * Moves an object towards one waypoint per frame: update() gets the current point from target(),
 * lets advance() pick the next one when it is close, then takes a step. Both helpers can switch
 * the component off, so update() returns at once on their null or false.
 */
#include "runner/loopmove.h"

#include <glm/geometric.hpp>

#include "platform/core/engine.h"
#include "runner/player.h"

namespace lr {

GameObject* Loopmove::target() {
    const auto count = static_cast<int>(waypoints.size());
    if (current < 0 || current >= count) current = 0;
    GameObject* point = count > 0 ? waypoints[static_cast<std::size_t>(current)].get() : nullptr;
    if (!point) {
        log().write("Loopmove on " + gameObject().name() + ": waypoint " + std::to_string(current) +
                    " of " + std::to_string(count) +
                    " is missing; switched off, give it waypoints in the scene");
        setEnabled(false);
    }
    return point;
}

bool Loopmove::advance() {
    ++current;
    if (current < static_cast<int>(waypoints.size())) return true;
    // Reset before switching off, so a mover enabled again heads for the first waypoint.
    current = 0;
    if (loop) return true;
    setEnabled(false);
    return false;
}

void Loopmove::update() {
    GameObject* point = target();
    if (!point) return;
    const glm::vec3 here = transform().position();
    if (glm::distance(here, point->transform().position()) < waypointRadius) {
        if (!advance()) return;
        point = target();
        if (!point) return;
    }
    if (Player::Mee && Player::Mee->Isstop) return;

    const glm::vec3 goal = point->transform().position();
    const glm::vec3 way = goal - here;
    const float left = glm::length(way);
    const float step = speed * time().deltaTime;
    // With speed 2 and a 0.5 second frame, 4 units left means a quarter of the way, while 0.4 left
    // lands exactly on the goal.
    transform().setPosition(step >= left ? goal : here + way * (step / left));
}

}  // namespace lr
