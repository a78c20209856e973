#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "content/scenes/run_scene.h"
#include "game/run_choice.h"
#include "tests/content/drawn_game.h"

namespace lr {
namespace {

class RunOpeningDrawTest : public DrawnGame {};

// The share of the picture that is the run's sky: pixels on the sky's gradient for their row.
double skyShare(const Image& picture) {
    const glm::vec3 top{0.16f, 0.28f, 0.62f}, bottom{0.98f, 0.70f, 0.48f};
    long sky = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const float t = static_cast<float>(y) / static_cast<float>(picture.height() - 1);
        const glm::vec3 c = glm::mix(top, bottom, t) * 255.0f;
        for (int x = 0; x < picture.width(); ++x) {
            const Rgba8 p = picture.at(x, y);
            sky += std::abs(p.r - c.r) < 14 && std::abs(p.g - c.g) < 14 && std::abs(p.b - c.b) < 14;
        }
    }
    return static_cast<double>(sky) / (static_cast<double>(picture.width()) * picture.height());
}

// Every run opened on three seconds of empty grey plane under the sky: the run-up had no
// street on it and the opening shot looked past the rider.
TEST_P(RunOpeningDrawTest, TheRunOpensOnTheRiderInAStreet) {
    boot(kRunSceneName, true);
    for (const double at : {0.05, 1.0, 3.0}) {
        seconds(at - engine_->time().time);
        const Image& picture = shot("run_opening_" + std::to_string(static_cast<int>(at * 10)));
        SCOPED_TRACE(at);
        EXPECT_LT(skyShare(picture), 0.05) << "buildings stand across the street";
        long board = 0, kerb = 0;
        for (const Rgba8& p : picture.pixels()) {
            board += near(p, 250, 140, 190, 50) ? 1 : 0;  // board 1's pink deck
            kerb += near(p, 180, 40, 40, 35) ? 1 : 0;
        }
        EXPECT_GT(board, 300) << "the rider's board is in the picture";
        EXPECT_GT(kerb, 300) << "the street's kerb is in the picture";
    }
}

// Bought boards never appeared in the run: every rider rode its own.
TEST_P(RunOpeningDrawTest, TheBoardChosenInTheStoreIsTheOneUnderTheRider) {
    RunChoice::board = 5;  // a cyan deck with white stripes; rider 1's own is yellow
    boot(kRunSceneName, true);
    seconds(3);
    const Image& picture = shot("run_chosen_board");
    RunChoice::board = 1;
    long cyan = 0, ownYellow = 0;
    for (const Rgba8& p : picture.pixels()) {
        cyan += near(p, 30, 200, 230, 45) ? 1 : 0;
        ownYellow += near(p, 235, 175, 25, 35) ? 1 : 0;
    }
    EXPECT_GT(cyan, 300) << "board 5's deck";
    EXPECT_LT(ownYellow, 50) << "the rider's own deck is put away";
}

INSTANTIATE_TEST_SUITE_P(Screens, RunOpeningDrawTest,
                         ::testing::Values(Screen{1280, 720}, Screen{720, 1280}),
                         DrawnGame::screenName);

}  // namespace
}  // namespace lr
