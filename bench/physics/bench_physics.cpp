// Prints the cost of one physics step of a scene at the endless run's scale (300 static
// colliders, 30 dynamic bodies, 60 triggers, the run's gravity) and the heap allocations a
// step makes once the scene is going, Bullet's own included. A step is timed as one 0.02 s
// engine frame: the bodies' fixedUpdate, the Bullet step, writing poses back, contact calls.
#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "bench/common/allocation_counter.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace {

long gTriggerEnters = 0;
long gCollisionEnters = 0;

void* countedBulletAlloc(std::size_t size) {
    lr::bench::allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
void bulletFree(void* p) {
    std::free(p);
}

constexpr int kPieces = 60;  // five static colliders and one trigger each
constexpr float kPieceLength = 10;
constexpr float kTrackEnd = kPieces * kPieceLength;
constexpr int kBodies = 30;
constexpr float kLanes[] = {-2.0f, 0.0f, 2.0f};

// Keeps a body rolling down the track like a rider: topped up to its speed, sent back to the
// start when it runs off the end or gets stuck, and now and then hopping to another lane.
class Driver : public lr::Component {
public:
    float speed = 15;

    void fixedUpdate() override {
        lr::Rigidbody& body = *gameObject().getComponent<lr::Rigidbody>();
        const glm::vec3 v = body.velocity();
        stuck_ = v.z < 1 ? stuck_ + 1 : 0;
        if (body.position().z > kTrackEnd - 5 || body.position().y < -5 || stuck_ > 25) {
            body.setPosition({lane(), 1, random().range(2.0f, 20.0f)});
            body.setVelocity({0, 0, speed});
            stuck_ = 0;
            return;
        }
        body.addForce({0, 0, (speed - v.z) * 5}, lr::ForceMode::Acceleration);
        if (random().value() < 0.01f) {
            const float dx = lane() - body.position().x;
            body.addForce({dx * 4, 25, 0}, lr::ForceMode::VelocityChange);
        }
    }

    // Counted to show the scene is busy: bodies keep meeting new pieces and pick-ups.
    void onTriggerEnter(lr::Collider&) override { ++gTriggerEnters; }
    void onCollisionEnter(const lr::Collision&) override { ++gCollisionEnters; }

private:
    float lane() { return kLanes[random().range(0, 3)]; }
    int stuck_ = 0;
};

// A piece of ground as a triangle mesh: a 4 × 10 grid of quads, 8 m wide.
void groundMesh(std::vector<glm::vec3>& vertices, std::vector<std::uint32_t>& indices) {
    constexpr int kAcross = 4;
    constexpr int kAlong = 10;
    for (int j = 0; j <= kAlong; ++j) {
        for (int i = 0; i <= kAcross; ++i) {
            vertices.emplace_back(-4.0f + 2.0f * static_cast<float>(i), 0.0f,
                                  -5.0f + static_cast<float>(j));
        }
    }
    for (int j = 0; j < kAlong; ++j) {
        for (int i = 0; i < kAcross; ++i) {
            const auto a = static_cast<std::uint32_t>(j * (kAcross + 1) + i);
            const std::uint32_t b = a + 1;
            const std::uint32_t c = a + kAcross + 1;
            const std::uint32_t d = c + 1;
            indices.insert(indices.end(), {a, c, b, b, c, d});
        }
    }
}

// A wedge ramp rising 1 m over 3 m, 1.8 m wide, as a convex hull.
std::vector<glm::vec3> rampHull() {
    return {{-0.9f, 0, -1.5f}, {0.9f, 0, -1.5f}, {-0.9f, 0, 1.5f},
            {0.9f, 0, 1.5f},   {-0.9f, 1, 1.5f}, {0.9f, 1, 1.5f}};
}

void buildScene(lr::Engine& engine) {
    std::vector<glm::vec3> groundVertices;
    std::vector<std::uint32_t> groundIndices;
    groundMesh(groundVertices, groundIndices);
    for (int p = 0; p < kPieces; ++p) {
        const float z = (static_cast<float>(p) + 0.5f) * kPieceLength;
        lr::GameObject& ground = engine.createObject("ground" + std::to_string(p));
        ground.transform().setPosition({0, 0, z});
        if (p % 3 == 0) {
            ground.addComponent<lr::MeshCollider>().setMesh(groundVertices, groundIndices);
        } else {
            auto& box = ground.addComponent<lr::BoxCollider>();
            box.setSize({8, 1, kPieceLength});
            box.setCenter({0, -0.5f, 0});
        }
        for (float side : {-4.5f, 4.5f}) {
            lr::GameObject& wall = engine.createObject("wall");
            wall.transform().setPosition({side, 1, z});
            wall.addComponent<lr::BoxCollider>().setSize({1, 2, kPieceLength});
        }
        lr::GameObject& block = engine.createObject("block");
        block.transform().setPosition({kLanes[p % 3], 0.5f, z - 2});
        block.addComponent<lr::BoxCollider>().setSize({1.8f, 1, 1});
        lr::GameObject& ramp = engine.createObject("ramp");
        ramp.transform().setPosition({kLanes[(p + 1) % 3], 0, z + 2});
        auto& hull = ramp.addComponent<lr::MeshCollider>();
        hull.setConvex(true);
        hull.setMesh(rampHull(), {});

        lr::GameObject& pickup = engine.createObject("pickup");
        pickup.transform().setPosition({kLanes[(p + 2) % 3], 1, z});
        if (p % 2) {
            auto& s = pickup.addComponent<lr::SphereCollider>();
            s.setRadius(0.6f);
            s.setIsTrigger(true);
        } else {
            auto& b = pickup.addComponent<lr::BoxCollider>();
            b.setSize({1.5f, 2, 0.5f});
            b.setIsTrigger(true);
        }
    }
    for (int i = 0; i < kBodies; ++i) {
        lr::GameObject& o = engine.createObject("body" + std::to_string(i));
        o.transform().setPosition({kLanes[i % 3], 1, 5.0f + static_cast<float>(i) * 18.0f});
        switch (i % 3) {
            case 0:
                o.addComponent<lr::CapsuleCollider>().setHeight(1.6f);
                break;
            case 1:
                o.addComponent<lr::SphereCollider>();
                break;
            default:
                o.addComponent<lr::BoxCollider>().setSize({0.8f, 0.8f, 0.8f});
                break;
        }
        auto& body = o.addComponent<lr::Rigidbody>();
        body.setMass(2);
        body.setConstraints(i % 3 == 0 ? lr::kFreezeRotation : lr::kFreezeNone);
        o.addComponent<Driver>().speed = 12.0f + static_cast<float>(i % 5);
    }
}

}  // namespace

int main(int argc, char** argv) {
    btAlignedAllocSetCustom(countedBulletAlloc, bulletFree);
    const int steps = argc > 1 ? std::max(100, std::atoi(argv[1])) : 10000;
    constexpr int kWarmUpSteps = 1500;  // 30 s: every body has been sent back at least once

    lr::Engine engine;
    lr::PhysicsWorld& world = engine.addSystem(std::make_unique<lr::PhysicsWorld>(engine));
    world.setGravity({0, -100, 0});
    buildScene(engine);
    // One 0.02 s frame holds exactly one fixed step.
    const double frame = lr::GameTime::kFixedDeltaTime;
    while (world.stepCount() < kWarmUpSteps) engine.frame(frame);

    std::vector<double> perStep;
    perStep.reserve(static_cast<std::size_t>(steps));
    long otherFrames = 0;
    const long triggersBefore = gTriggerEnters;
    const long collisionsBefore = gCollisionEnters;
    const long allocationsBefore = lr::bench::allocations.load();
    const std::uint64_t stepsBefore = world.stepCount();
    while (perStep.size() < static_cast<std::size_t>(steps)) {
        const std::uint64_t before = world.stepCount();
        const auto t0 = std::chrono::steady_clock::now();
        engine.frame(frame);
        const auto t1 = std::chrono::steady_clock::now();
        if (world.stepCount() == before + 1) {
            perStep.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        } else {
            ++otherFrames;  // rounding gave a frame no step or two; not timed
        }
    }
    const long allocations = lr::bench::allocations.load() - allocationsBefore;
    const auto measured = static_cast<double>(world.stepCount() - stepsBefore);
    std::sort(perStep.begin(), perStep.end());
    std::printf(
        "physics step, %zu colliders (%d static, %d triggers), %zu bodies: median %.1f us, "
        "p99 %.1f us, max %.1f us over %d steps (%ld frames without exactly one step)\n",
        world.colliderCount(), kPieces * 5, kPieces, world.bodyCount(), perStep[perStep.size() / 2],
        perStep[perStep.size() * 99 / 100], perStep.back(), steps, otherFrames);
    std::printf("per step: %.2f trigger enters, %.2f collision enters on the bodies\n",
                static_cast<double>(gTriggerEnters - triggersBefore) / measured,
                static_cast<double>(gCollisionEnters - collisionsBefore) / measured);
    std::printf("heap allocations per step after warm-up: %.3f (%ld in %.0f steps)\n",
                static_cast<double>(allocations) / measured, allocations, measured);
    return 0;
}
