#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class GameObject;

/// The magnet's collector, on the rider's `Magnetobj` (a trigger volume around the rider).
/// A coin it touches is counted as if the rider had taken it, hidden for 3 s and replaced by
/// a flying coin from the Poolmanager; a double-coins pick-up it touches starts double coins.
///
/// The collector needs its own kinematic body: a trigger on a child of the rider's body would
/// also report to the rider, which would take everything in the magnet's reach itself.
class Ismagnet : public Component {
public:
    static constexpr float kCoinBackSeconds = 3.0f;
    static constexpr float kDoubleSeconds = 15.0f;
    static constexpr float kCoinVolume = 100.0f;

    static inline Ismagnet* Mee = nullptr;

    /// The object tagged "Player" (the flying coins' destination); found at start.
    Ref<GameObject> rider;

    const HandlerTableBase* handlers() const override;
    std::string typeName() const override { return "Ismagnet"; }

    void awake() override;
    void start() override;
    void onDestroy() override;
    void onTriggerEnter(Collider& other) override;

    /// Ends the double coins this collector started.
    void Disabledouble();
    /// Shows again the coins whose 3 s are up.
    void Coinback();

private:
    void catchCoin(GameObject& coin);
    void catchDouble();

    struct HiddenCoin {
        Ref<GameObject> coin;
        double due;  ///< game time
    };
    /// Coins caught and waiting to show again, oldest first. Kept here rather than on the
    /// coins because the collector's delayed calls run even while the magnet is off.
    std::vector<HiddenCoin> hidden_;
};

}  // namespace lr
