#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <glm/vec3.hpp>
#include <string>

#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/key_value_store.h"

namespace lr {
class Leveltarget;
class Player;
class StoredGameServices;
}  // namespace lr

namespace lr::test {

/// A bare run on the real engine: Bullet with the run's gravity, the progress store in a fresh
/// folder, the stored game services, tweens and silent sound. The rider stand-in is a box
/// tagged "Player" on a kinematic body that tests move by hand; the real Player the pick-ups
/// consult (Player::Mee) sits on an object of its own, so its contact rules stay out of the way
/// and its flags are set by the tests.
class PickupsTest : public ::testing::Test {
public:
    static constexpr glm::vec3 kRiderStart{0.0f, 1.0f, 0.0f};

protected:
    PickupsTest();
    ~PickupsTest() override;

    /// A static box, solid or trigger.
    GameObject& box(const std::string& name, const std::string& tag, const glm::vec3& at,
                    const glm::vec3& size, bool trigger = false, int layer = 0);
    /// Gives an object a body: kinematic ones move only when the test moves them.
    Rigidbody& body(GameObject& object, bool kinematic);
    /// Moves the rider stand-in (a teleport at the next physics step).
    void moveRider(const glm::vec3& to);
    /// Runs 1/60 s frames until `count` more physics steps have run.
    void steps(int count);
    void runFor(double seconds) { engine.runFor(seconds); }
    /// Frames until game time reaches `seconds` since the engine started.
    void runUntil(double seconds);

    KeyValueStore& store();

    /// A fresh folder for the store, removed after the engine (declared first, so it goes last).
    struct DataDir {
        DataDir();
        ~DataDir();
        std::filesystem::path path;
    } dataDir;
    Engine engine{11};
    PhysicsWorld& physics;
    StoredGameServices& services;
    GameObject& rider;
    Player& player;
    Leveltarget& hud;
};

}  // namespace lr::test
