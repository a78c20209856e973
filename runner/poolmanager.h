#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class GameObject;

/// The pool of flying coins the magnet throws at the rider. When it starts it makes
/// `Pooledcount` inactive copies of the `Poolobject` resource; a spawn reuses an inactive copy,
/// so a run creates nothing as long as the pool is large enough.
///
/// Callers set `Pos1` (where the coin starts) and `Pos2` (the rider's position) and then call
/// SpawnFlyingCoin.
class Poolmanager : public Component {
public:
    static inline Poolmanager* Mee = nullptr;

    // Scene configuration.
    /// Resource path of the flying coin; its root carries a Coinspawn.
    std::string Poolobject = "FlyingCoin";
    int Pooledcount = 8;
    /// When every copy is in flight, make one more instead of dropping the coin.
    bool Willgrow = true;

    // State.
    /// Every copy made so far, in the order made. The pool owns none of them: the scene does.
    std::vector<Ref<GameObject>> Objects;
    glm::vec3 Pos1{0.0f};
    glm::vec3 Pos2{0.0f};

    void awake() override;
    void start() override;
    void onDestroy() override;
    std::string typeName() const override { return "Poolmanager"; }

    /// Takes a copy, puts it at `Pos1`, hands it `Pos2` and activates it. Does nothing when
    /// the pool is exhausted and may not grow.
    void SpawnFlyingCoin();
    /// The first inactive copy; else a new one when `Willgrow`; else null. The copy stays
    /// owned by the scene.
    GameObject* GetPooled();

private:
    GameObject* makeCopy();

    bool resourceMissing_ = false;  ///< the path has no prefab: stop asking for it
};

}  // namespace lr
