#pragma once

#include <string_view>

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class GameObject;

/// The endless-run rider's slope sensor, a trigger that rides with the rider. On a ramp up
/// ("Slope") or down ("Downslope") it tilts the rider model ("chara") to match, and it counts
/// the obstacles to slide under (tagged "Obstacle" on layer 9) that the rider slides or jumps
/// past: from the tenth of a kind on, each one unlocks that kind's achievement through the
/// engine's GameServices.
///
/// The sensor must not be on the rider's layer: the rider switches its layer's contacts with
/// layer 9 off while sliding, which would hide the very obstacles it counts.
class checkslope : public Component {
public:
    static constexpr float kTilt = 20.0f;  ///< degrees about x
    static constexpr int kObstaclesForAchievement = 10;
    static constexpr int kCountedLayer = 9;

    static inline checkslope* Mee = nullptr;

    // State. The counters start at 0 with every scene.
    bool Isslope = false;
    /// The rider model, found by the name "chara" at start.
    Ref<GameObject> chara;
    int Slidecount = 0;
    int Jumpcount = 0;

    std::string typeName() const override { return "checkslope"; }
    void awake() override;
    void start() override;
    void onDestroy() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void tilt(float degrees);
    void countObstacle();
    void unlock(std::string_view achievement);

    bool warnedNoServices_ = false;
};

}  // namespace lr
