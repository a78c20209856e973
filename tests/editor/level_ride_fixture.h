#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/store/key_value_store.h"

namespace lr {
class Input;
class PlyerMStright;
}  // namespace lr

namespace lr::test {

/// The real "LevelPlay" scene on a headless engine: the progress store in a fresh folder, input,
/// silent sound and the interface pass, on the virtual clock. Pieces are placed by hand, as
/// boxes with the tags, names and layers the rider's rules read.
class LevelRideTest : public ::testing::Test {
public:
    LevelRideTest();
    ~LevelRideTest() override;

    /// Loads "LevelPlay" afresh (two frames), its finish moved to the last marker so that only
    /// the tests that ride to a finish meet one.
    void load();
    /// Moves the finish to marker "Endpoint" + `endpoint`.
    void finishAt(int endpoint);
    /// The rider of the running scene.
    PlyerMStright& rider();
    /// Skips the rider's 3 s wait: the run goes now.
    void go();
    void seconds(double s) { engine->runFor(s, Engine::kVirtualFrame); }
    void frames(int n);
    /// Frames until `scene` runs, at most `limit` seconds; false when it never did.
    bool waitForScene(const std::string& scene, double limit = 10);
    /// A static box, solid or a trigger, in the centre lane `ahead` in front of the rider.
    GameObject& place(const std::string& name, const std::string& tag, float ahead, bool trigger,
                      int layer = 0, const glm::vec3& size = {4, 6, 2});
    /// Presses and releases the interface button with that caption; false when none shows.
    bool pressButton(const std::string& caption);
    /// One finger swipe from the screen centre by `pixels`, over three frames.
    void swipe(const glm::vec2& pixels);
    KeyValueStore& store();
    Input& input();

    std::unique_ptr<Engine> engine;

private:
    std::filesystem::path dataDir_;
};

}  // namespace lr::test
