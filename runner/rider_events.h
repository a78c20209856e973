#pragma once

#include <functional>
#include <glm/vec3.hpp>

namespace lr {

/// What the rider tells those who watch it. The cameras sit below the rider in the layering,
/// so the scene wires them here instead of the rider calling them. Each hook may be empty.
/// Hooks run inside the rider's own step (an invoke or a contact): they may move, enable or
/// disable other components, but must not destroy the rider.
struct RiderEvents {
    /// The opening's close-in is over (the second speed step).
    std::function<void()> closedIn;
    /// The opening is over and the rider is up to speed (the third speed step).
    std::function<void()> upToSpeed;
    /// The rider was put back after a fall, above `ground` (the last ground it stood on, world
    /// units); it stands still until `resumed`.
    std::function<void(const glm::vec3& ground)> respawned;
    /// The rider rolls again after a respawn.
    std::function<void()> resumed;
    /// The run ended in a crash; the game is frozen from here.
    std::function<void()> crashed;
    /// The rider fell in a race; it is put back (respawned) a moment later.
    std::function<void()> fell;
    /// The rider crossed a race's finish line.
    std::function<void()> finished;

    /// Calls `hook` with `args` when it is set.
    template <typename Hook, typename... Args>
    static void tell(const Hook& hook, const Args&... args) {
        if (hook) hook(args...);
    }
};

}  // namespace lr
