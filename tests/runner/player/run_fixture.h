#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <glm/vec3.hpp>
#include <string>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/input/key.h"
#include "platform/physics/physics_world.h"
#include "platform/services/scripted_ad_network.h"
#include "platform/store/key_value_store.h"

namespace lr {
class Leveltarget;
class Player;
}  // namespace lr

namespace lr::test {

/// A small run scene on the real engine: Bullet physics with the run's gravity, the progress
/// store in a fresh folder, tweens, silent sound, input, a long ground box tagged "Ground", a
/// run display and a hidden "GameOver" panel. The rider is built by the "Player1" prefab the
/// fixture registers, the way the track creates it, or directly by spawnRider().
class RunTest : public ::testing::Test {
public:
    /// Where the rider stands: its box is 2 high and rests on the ground's top at y = 0.
    static constexpr glm::vec3 kRiderStart{0.0f, 1.0f, 0.0f};
    static constexpr float kFirstSpeed = 10.0f;
    static constexpr int kLooks = 3;
    /// The ground runs from z = -100 for kGroundTiles tiles.
    static constexpr float kGroundTile = 261.0f;
    static constexpr int kGroundTiles = 24;

protected:
    RunTest();
    ~RunTest() override;

    /// Builds a rider with `riderNumber` as its look and lets it start (one frame).
    Player& spawnRider(int riderNumber = 1, const glm::vec3& at = kRiderStart);
    /// Runs frames of the virtual clock until the start sequence is over.
    void skipIntro();
    void runFor(double seconds) { engine.runFor(seconds); }
    void frames(int count);
    /// One arrow-key swipe through the input system, read by the rider like a finger.
    void swipe(Key key);

    /// A pick-up or marker: a static trigger box with a renderer, so hiding it shows.
    GameObject& trigger(const std::string& name, const std::string& tag, const glm::vec3& at,
                        const glm::vec3& size = glm::vec3(2.0f));
    /// A static solid box.
    GameObject& solid(const std::string& name, const std::string& tag, const glm::vec3& at,
                      const glm::vec3& size, int layer = 0);

    KeyValueStore& store();
    bool collides(int layer) const;

    /// A fresh folder for the store, removed after the engine (declared first, so it goes last).
    struct DataDir {
        DataDir();
        ~DataDir();
        std::filesystem::path path;
    } dataDir;
    Engine engine{7};
    PhysicsWorld& physics;
    Input& input;
    ScriptedAdNetwork& ads;
    Leveltarget* hud = nullptr;
    GameObject* gameOver = nullptr;
    GameObject* coinText = nullptr;
};

/// The "Player1" prefab: a rider on layer 1 with a body (rotation frozen, as the scene has
/// it), a solid box, a trigger volume child slightly larger than the box, three looks with
/// rider and board animators and shadows, and the power-up visuals.
GameObject& buildRider(Engine& engine);

}  // namespace lr::test
