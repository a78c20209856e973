#pragma once

#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace lr {

/// The parking sensor of a droppable pick-up: a trigger on a child of the pick-up. When the
/// rider touches it, the pick-up is parked far behind the track, where Loopingtrack finds it
/// (z at or below -1000) and drops it ahead again.
class Destroypower : public Component {
public:
    /// Where parked pick-ups wait; there is no ground there, so they keep falling.
    static constexpr glm::vec3 kParkedAt{0, 50, -1000};

    /// The sensor that woke last (scene code reaches one through it).
    static inline Destroypower* Mee = nullptr;

    std::string typeName() const override { return "Destroypower"; }
    void awake() override;
    void onDestroy() override;
    void onTriggerEnter(Collider& other) override;

    /// Parks the pick-up (this object's parent) and hands it back to physics. A sensor with
    /// no parent is a scene fault: logged, nothing moves.
    void Reset();
};

}  // namespace lr
