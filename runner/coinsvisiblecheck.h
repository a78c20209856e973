#pragma once

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class GameObject;

/// On a coin row of the editor-level course (the parent of its coins). Once the rider is more
/// than 150 past the row, every frame draws 0 or 1; a 1 shows every coin of the row again and
/// moves the row 700 ahead at height 7, to be ridden through once more.
///
/// The rider is the scene's `rider`, else the followed rider: the straight-track rider while
/// one lives, else the object tagged "Player" (runner/straight_rider.h).
class coinsVisibleCheck : public Component {
public:
    static constexpr float kBehindRider = 150.0f;
    static constexpr float kAhead = 700.0f;
    static constexpr float kRowHeight = 7.0f;

    Ref<GameObject> rider;
    /// The row's last draw, 0 or 1.
    int lastDraw = 0;

    std::string typeName() const override { return "coinsVisibleCheck"; }
    void update() override;

protected:
    /// What follows a refill: the plain row moves ahead.
    virtual void afterRefill();
};

}  // namespace lr
