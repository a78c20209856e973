#pragma once

// Internal to platform/physics: how Bullet meets a trigger.
#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

namespace lr {

/// Stands in for Bullet's own algorithm wherever a trigger with an object of its own meets a
/// convex shape. A trigger only needs to know whether it overlaps; Bullet's contact search
/// would work out how deep each overlap goes, which for a trigger sunk into the ground is the
/// most costly query it has. Every other pair, and a trigger met through a compound, keeps
/// the algorithm Bullet chose.
class TriggerOverlapCreateFunc : public btCollisionAlgorithmCreateFunc {
public:
    explicit TriggerOverlapCreateFunc(btCollisionAlgorithmCreateFunc* bullets)
        : bullets_(bullets) {}

    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override;

    /// Puts one in front of Bullet's algorithm for every pair of convex shapes; the returned
    /// functions must outlive the dispatcher's use of them.
    static std::vector<std::unique_ptr<TriggerOverlapCreateFunc>> installOn(
        btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration);

private:
    btCollisionAlgorithmCreateFunc* bullets_;
};

}  // namespace lr
