#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "runner/jumpingobject.h"
#include "tests/runner/pickups/pickups_fixture.h"

namespace lr::test {
namespace {

constexpr glm::vec3 kHopStart{0, 5, 60};

class HopTest : public PickupsTest, public ::testing::WithParamInterface<bool> {};

// With mass 1 the push adds (±1000, 2400, 0) × 0.02 to the velocity in its one step.
TEST_P(HopTest, PushesUpAndAcrossThenStartsOverEveryDelay) {
    const bool toLeft = GetParam();
    GameObject& o = box("Hopper", "Obstacle", kHopStart, glm::vec3(2));
    Rigidbody& b = body(o, false);
    jumpingObject& hop = o.addComponent<jumpingObject>();
    hop.ToLeft = toLeft;
    const float side = toLeft ? -1.0f : 1.0f;

    steps(1);
    const double started = engine.time().time;
    EXPECT_EQ(hop.startPosition, kHopStart);
    EXPECT_NEAR(b.velocity().x, side * 20.0f, 1e-3f);
    EXPECT_GT(b.velocity().y, 40.0f);

    for (int hopNumber = 1; hopNumber <= 2; ++hopNumber) {
        SCOPED_TRACE(hopNumber);
        runUntil(started + 4.0 * hopNumber - 0.1);
        EXPECT_GT(side * (o.transform().position().x - kHopStart.x), 50.0f);
        // The frame the delay runs out puts it back at the start, stopped; the next step
        // pushes it again.
        while (glm::distance(o.transform().position(), kHopStart) > 1e-3f &&
               engine.time().time < started + 4.0 * hopNumber + 0.2) {
            engine.frame(Engine::kVirtualFrame);
        }
        EXPECT_EQ(o.transform().position(), kHopStart);
        EXPECT_EQ(b.velocity(), glm::vec3(0.0f));
        steps(1);
        EXPECT_NEAR(b.velocity().x, side * 20.0f, 1e-3f);
        EXPECT_GT(b.velocity().y, 40.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, HopTest, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "ToLeft" : "ToRight"; });

}  // namespace
}  // namespace lr::test
