#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/course/course_themes.h"
#include "course/loop_track_cs.h"
#include "editor/plyer_m_stright.h"
#include "game/saved_keys.h"
#include "platform/store/store_system.h"
#include "platform/ui/interface_system.h"
#include "runner/try_again.h"
#include "tests/content/drawn_game.h"

namespace lr {
namespace {

using CourseDrawTest = DrawnGame;

/// The mean colour of the picture's lower two thirds (ground, props and blocks) and of its top
/// third (the sky), so two themes that share a palette in one half still differ in the other.
struct Look {
    glm::vec3 ground, sky;
};

Look lookOf(const Image& image) {
    Look out{glm::vec3(0), glm::vec3(0)};
    int groundCount = 0, skyCount = 0;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4) {
            const Rgba8 p = image.at(x, y);
            const glm::vec3 c{p.r, p.g, p.b};
            if (y < image.height() / 3) {
                out.sky += c;
                ++skyCount;
            } else {
                out.ground += c;
                ++groundCount;
            }
        }
    }
    out.ground /= static_cast<float>(groundCount);
    out.sky /= static_cast<float>(skyCount);
    return out;
}

float apart(const Look& a, const Look& b) {
    return std::max(glm::length(a.ground - b.ground), glm::length(a.sky - b.sky));
}

// Each theme moved onto the first segment and ridden into for a few seconds: no two look
// alike, by their ground or by their sky.
TEST_P(CourseDrawTest, FiveThemesAPlayerTellsApart) {
    boot("StraightCourse", true);
    std::array<Look, course_themes::kCount> looks{};
    for (int k = 0; k < course_themes::kCount; ++k) {
        engine_->loadScene("StraightCourse");
        for (int i = 0; i < 3; ++i) engine_->frame(Engine::kVirtualFrame);
        ASSERT_NE(LoopTrackCs::Mee, nullptr);
        LoopTrackCs& track = *LoopTrackCs::Mee;
        if (k != 0) {
            track.track1.themes[0]->transform().setPosition({0, 0, -100000});
            track.dress(0, k);
        }
        seconds(5.5);
        std::string name = "course_" + std::to_string(k) + "_" +
                           std::string(course_themes::name(k)) + "_" +
                           (portrait() ? "portrait" : "landscape");
        std::replace(name.begin(), name.end(), ' ', '_');
        looks[static_cast<std::size_t>(k)] = lookOf(shot(name));
    }
    for (int a = 0; a < course_themes::kCount; ++a) {
        for (int b = a + 1; b < course_themes::kCount; ++b) {
            EXPECT_GT(apart(looks[static_cast<std::size_t>(a)], looks[static_cast<std::size_t>(b)]),
                      25.0f)
                << course_themes::name(a) << " and " << course_themes::name(b);
        }
    }
}

// With no keys left the offer runs out and the try-again page shows the ride's figures.
TEST_P(CourseDrawTest, TheTryAgainPageShowsOverTheCourse) {
    boot("StraightCourse");
    progressStore(*engine_).setInt(SavedKeys::KeysKey, 0);
    seconds(7);
    PlyerMStright::playerStraight->crash();
    seconds(10);
    ASSERT_NE(engine_->find("TryAgain"), nullptr);
    const Image& picture =
        shot(std::string("course_try_again_") + (portrait() ? "portrait" : "landscape"));
    EXPECT_FALSE(picture.empty());
    // The figures stand in rows that do not run into one another, at both shapes.
    const TryAgain& page = *engine_->find("TryAgain")->getComponent<TryAgain>();
    const InterfaceSystem& ui = *engine_->system<InterfaceSystem>();
    const std::string texts[] = {" DISTANCE " + std::to_string(page.thisDistance), " COINS 0",
                                 " TOTAL " + std::to_string(page.totalCoins),
                                 " BEST " + std::to_string(page.bestDistance)};
    float below = 0;
    for (const std::string& text : texts) {
        const GuiItem* item = ui.findItem(text);
        ASSERT_NE(item, nullptr) << text;
        EXPECT_GE(item->rect.y, below) << text;
        EXPECT_GE(item->rect.height, static_cast<float>(page.labelStyle.fontSize)) << text;
        below = item->rect.y + item->rect.height;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CourseDrawTest,
                         ::testing::Values(Screen{1280, 720}, Screen{720, 1280}),
                         DrawnGame::screenName);

}  // namespace
}  // namespace lr
