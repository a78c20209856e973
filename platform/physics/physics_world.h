#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/physics/layer_collision_matrix.h"
#include "platform/physics/ray.h"

class btCollisionObject;

namespace lr {

class Collider;
class ContactTracker;
class Engine;
class Rigidbody;
struct BulletWorld;

/// The rigid-body world, on Bullet. Add it once to the engine:
///
///     engine.addSystem(std::make_unique<PhysicsWorld>(engine));
///
/// Each fixed step (after every component's fixedUpdate) it takes moves that game code made
/// to transforms, steps Bullet once by exactly 0.02 s, writes body poses back to their
/// transforms and then delivers the contact calls (see ContactTracker for their order).
/// Everything runs on the engine's thread. Colliders and bodies join and leave by themselves
/// as they are enabled and disabled.
///
/// Inside a contact call a component may destroy objects (the engine defers it), deactivate
/// them, switch layers or add components; the step in progress is not disturbed, and the
/// changes apply to the next step.
class PhysicsWorld : public EngineSystem {
public:
    static constexpr glm::vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Engine& engine() const { return engine_; }

    /// Metres per second squared, for every body that uses gravity, from the next step.
    const glm::vec3& gravity() const { return gravity_; }
    void setGravity(const glm::vec3& gravity);

    /// Switches contacts between two layers (0..31) off or back on, solid and trigger alike.
    /// Pairs already touching stop at the next step and report their Exit; switched back on,
    /// pairs that overlap report Enter at the next step. A bad layer is logged and ignored.
    void ignoreLayerCollision(int a, int b, bool ignore = true);
    bool getIgnoreLayerCollision(int a, int b) const;
    const LayerCollisionMatrix& layerMatrix() const { return layers_; }

    /// The nearest collider the ray meets within `maxDistance` metres on the layers in
    /// `layerMask`; triggers count unless told otherwise. Colliders that contain the origin
    /// are not hit. Poses are those of the last step plus any teleport game code has made
    /// since. A zero or non-finite direction is logged and hits nothing.
    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = kUnlimited,
                                      std::uint32_t layerMask = kDefaultRaycastLayers,
                                      QueryTriggers triggers = QueryTriggers::Collide);
    std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance = kUnlimited,
                                      std::uint32_t layerMask = kDefaultRaycastLayers,
                                      QueryTriggers triggers = QueryTriggers::Collide) {
        return raycast(Ray{origin, direction}, maxDistance, layerMask, triggers);
    }

    /// Counts, for tests and the benchmark.
    std::size_t colliderCount() const { return colliders_.size() - leftColliders_; }
    /// Blocks Bullet has taken from the heap so far, in this process: its own allocations,
    /// which operator new never sees. After warming up, a steady world takes none.
    static std::uint64_t bulletHeapAllocations();
    std::size_t bodyCount() const { return bodies_.size(); }
    std::uint64_t stepCount() const { return steps_; }

    // EngineSystem
    void fixedStep(float dt) override;
    /// Builds the new scene's colliders at once: objects switched off before the first step
    /// (track pieces waiting to be laid) then wake mid-run without making anything new.
    void sceneLoaded() override;

    // Called by Collider and Rigidbody as they are enabled, disabled or changed.
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void colliderChanged(Collider& collider);
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);
    void bodyChanged(Rigidbody& body);
    // Called as their transforms move or their objects change layer.
    void noteMoved(Collider& collider);
    void noteMoved(Rigidbody& body);

private:
    friend class ContactTracker;

    // The steps of fixedStep, in order.
    void syncStructure();
    void compactColliders();
    void syncTransforms();
    void syncBody(Rigidbody& b);
    void syncCollider(Collider& c);
    void matchTriggersToBodies();
    void stepBullet(float dt);
    void restStillKinematicBodies();
    void writeBackPoses();

    void buildCollider(Collider& c);
    void attachCollider(Collider& c, Rigidbody* body);
    void detachCollider(Collider& c);
    void rebuildBody(Rigidbody& b);
    void addBodyToBullet(Rigidbody& b);
    void removeBodyFromBullet(Rigidbody& b);
    void addObjectToBullet(Collider& c);
    void wakeForAStep(Collider& c);
    void sleepWokenStatics();
    void removeObjectFromBullet(Collider& c);
    void placeColliderObject(Collider& c);
    void refreshLayers();
    Rigidbody* resolveBody(const Collider& c) const;
    int layerOf(const Collider& c) const;

    Engine& engine_;
    std::unique_ptr<BulletWorld> bullet_;
    std::unique_ptr<ContactTracker> contacts_;
    LayerCollisionMatrix layers_;
    glm::vec3 gravity_ = kDefaultGravity;

    /// Registration order; null where one left since the last compaction, so a scene of
    /// thousands is taken down in linear time, every walk skipping the gaps.
    std::vector<Collider*> colliders_;
    std::size_t leftColliders_ = 0;
    std::vector<Rigidbody*> bodies_;  ///< registration order
    // What moved or changed layer since the last sync, each once.
    std::vector<Collider*> movedColliders_;
    std::vector<Rigidbody*> movedBodies_;
    std::vector<Collider*> bodyTriggers_;  ///< triggers with objects of their own on a body
    std::vector<Collider*> wokenStatics_;  ///< static objects awake for the coming step
    std::uint32_t nextId_ = 1;
    std::uint64_t steps_ = 0;
    bool attachmentsDirty_ = false;  ///< a body came or went: re-resolve every collider
    bool anyNeedsBuild_ = false;
    bool layersDirty_ = false;
    std::uint32_t dirtyLayerMask_ = 0;  ///< layers whose objects must be re-added
};

}  // namespace lr
