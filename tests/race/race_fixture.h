#pragma once

#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <string>

#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"

namespace lr {
class AIplayer;
class Loopingtrack;
class PopupManager;
class TarnMultiManager;
}  // namespace lr

namespace lr::test {

/// A race on the real engine without a service: Bullet physics with the run's gravity, tweens,
/// a long ground tagged "Ground" (top at y = 0), the match manager and the pop-up manager with
/// its pop-ups, a track holding five podium points, and opponents made on demand. The match
/// values of the process start fresh.
class RaceTest : public ::testing::Test {
public:
    static constexpr int kPodiumPoints = 5;

protected:
    RaceTest();
    ~RaceTest() override;

    /// An opponent standing for `id` at `at` (a body on the ground), registered with the
    /// match manager; `inRace` says whether the game is in a race when it is made.
    AIplayer& opponent(const std::string& id, const glm::vec3& at = {0, 2.2f, 0},
                       bool inRace = true);
    void frames(int count);
    void seconds(double s) { engine.runFor(s); }
    /// How many log lines contain `text`.
    int logged(const std::string& text);
    /// A solid box on the default layer.
    GameObject& solid(const std::string& name, const std::string& tag, const glm::vec3& at,
                      const glm::vec3& size);
    /// A trigger box.
    GameObject& trigger(const std::string& name, const std::string& tag, const glm::vec3& at,
                        const glm::vec3& size = glm::vec3(4.0f));

    Engine engine{11};
    PhysicsWorld& physics;
    TarnMultiManager* manager = nullptr;
    PopupManager* popups = nullptr;
    Loopingtrack* track = nullptr;
    int nextLayer_ = 16;
};

}  // namespace lr::test
