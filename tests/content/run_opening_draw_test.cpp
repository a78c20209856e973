#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <optional>
#include <string_view>

#include "content/menu/menu_services.h"
#include "content/scenes/race_scene.h"
#include "content/scenes/run_scene.h"
#include "content/scenes/straight_course_scene.h"
#include "game/run_choice.h"
#include "race/race_room_flow.h"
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

// Bought boards never appeared under a rider: every rider rode its own, in the run, the
// straight course and a race. Only the player's rider is looked at: a race's computer riders
// keep their own boards, one of them close to this cyan.
TEST_P(RunOpeningDrawTest, TheBoardChosenInTheStoreIsTheOneUnderTheRider) {
    RunChoice::board = 5;  // a cyan deck with white stripes; rider 1's own is yellow
    boot(kRunSceneName, true);
    // The race's opening shot stands back to show all four riders, so its deck is smaller.
    struct Case {
        const char* scene;
        long deckAtLeast, ownDeckBelow;
    };
    for (const auto& [scene, deckAtLeast, ownDeckBelow] :
         {Case{kRunSceneName, 300, 50}, Case{kStraightCourseSceneName, 300, 50},
          Case{kRaceSceneName, 40, 20}}) {
        SCOPED_TRACE(scene);
        RunChoice::board = 5;
        if (std::string_view(scene) == kRaceSceneName) {
            // As from the lobby: the race managers are up before the race scene opens.
            ensureMatchManager(*engine_);
            seconds(0.1);
            ASSERT_NE(RaceRoomFlow::mee, nullptr);
            RaceRoomFlow::mee->startComputerRace(3);
        } else {
            engine_->loadScene(scene);
        }
        seconds(3);
        const Image& picture = shot(std::string("chosen_board_") + scene);
        const GameObject* rider = engine_->findWithTag("Player");
        ASSERT_NE(rider, nullptr);
        const glm::vec3 feet = rider->transform().position() - glm::vec3(0, 1, 0);
        const std::optional<GuiRect> box = screenBox(feet, {2.5f, 1.5f, 3.0f});
        ASSERT_TRUE(box) << "the rider is in front of the camera";
        long cyan = 0, ownYellow = 0;
        const int x0 = std::max(0, static_cast<int>(box->x));
        const int y0 = std::max(0, static_cast<int>(box->y));
        const int x1 = std::min(picture.width(), static_cast<int>(box->x + box->width));
        const int y1 = std::min(picture.height(), static_cast<int>(box->y + box->height));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                cyan += near(picture.at(x, y), 30, 200, 230, 45) ? 1 : 0;
                ownYellow += near(picture.at(x, y), 235, 175, 25, 35) ? 1 : 0;
            }
        }
        EXPECT_GT(cyan, deckAtLeast) << "board 5's deck";
        EXPECT_LT(ownYellow, ownDeckBelow) << "the rider's own deck is put away";
    }
    RunChoice::board = 1;
    RunChoice::Ismultiplayer = false;
}

INSTANTIATE_TEST_SUITE_P(Screens, RunOpeningDrawTest,
                         ::testing::Values(Screen{1280, 720}, Screen{720, 1280}),
                         DrawnGame::screenName);

}  // namespace
}  // namespace lr
