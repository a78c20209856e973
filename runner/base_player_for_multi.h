#pragma once

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class GameObject;

/// The base of every rider: the endless-run rider, remote riders and computer riders. Gesture
/// code and race messages drive any of them through the four moves, so they stay virtual.
class BasePlayerForMulti : public Component {
public:
    /// The rider does not move while set.
    bool Isstop = true;
    /// Lane index last reported for races.
    int currentIndex = 1;
    BasePlayerForMulti* mee = nullptr;
    Ref<GameObject> mytt;
    Ref<GameObject> myttpic;
    Ref<GameObject> Playerarrow;
    Ref<GameObject> Aiplayerarrow;
    Ref<GameObject> myplayer;

    virtual void MoveRight() {}
    virtual void MoveLeft() {}
    virtual void Jump() {}
    virtual void Slide() {}

    /// Stops the rider at the finish line: no motion, no body, the race camera's finish view.
    void StopAtFinish();

    /// A race message puts the rider at `position` (world units) in lane `lane` (0 left, 1
    /// middle, 2 right). Returns how far the rider was from there, so the caller can measure
    /// how much the network's lag costs.
    virtual float syncTo(const glm::vec3& position, int lane);
};

}  // namespace lr
