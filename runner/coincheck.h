#pragma once

#include "platform/core/component.h"

namespace lr {

/// A coin's child sensor that keeps coins out of water: while it overlaps something tagged
/// "Fluid" and has not collided with anything yet, it moves the coin (its parent) 10 further
/// along z, onto the centre line at height 0, step after step until it is clear. The first
/// collision of any kind means the coin has found its place and ends the moving.
class CoinCheck : public Component {
public:
    static constexpr float kStepAhead = 10.0f;

    bool Iscollided = false;

    std::string typeName() const override { return "CoinCheck"; }
    void onTriggerStay(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;

private:
    bool warnedNoParent_ = false;
};

}  // namespace lr
