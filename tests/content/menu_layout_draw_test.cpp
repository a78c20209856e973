#include <gtest/gtest.h>

#include <vector>

#include "progress/menu_new.h"
#include "tests/content/drawn_game.h"

namespace lr {
namespace {

bool overlap(const GuiRect& a, const GuiRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

bool onScreen(const GuiRect& r, const Screen& s) {
    return r.x + r.width > 0 && r.x < static_cast<float>(s.width) && r.y + r.height > 0 &&
           r.y < static_cast<float>(s.height);
}

class MenuLayoutDrawTest : public DrawnGame {
protected:
    // A rider on its stand, as a box round the rider and its board (world units; the look is
    // shown at half street size).
    std::optional<GuiRect> riderBox(const GameObject& slot) {
        return screenBox(slot.transform().position() + glm::vec3(0, -1.2f + 1.0f, 0),
                         {0.75f, 1.05f, 0.8f});
    }
    std::optional<GuiRect> buttonBox(const std::string& name) {
        const GameObject* b = engine_->find(name);
        if (!b) return std::nullopt;
        const glm::vec3 scale = b->transform().lossyScale();
        return screenBox(b->transform().position(), {0.25f * scale.x, 0.18f * scale.y, 0.05f});
    }
};

// The carousel piled riders onto one stand, stood the next one where the one after should
// be, sat ">" on a rider's chest and hid the chosen one's legs behind the confirm button.
TEST_P(MenuLayoutDrawTest, TheCarouselStandsRidersApartAndItsControlsOffThem) {
    boot("Menu");
    seconds(3);
    tap("Menuplay");
    seconds(2.5);
    Menu_New& menu = *engine_->findObjectOfType<Menu_New>();
    ASSERT_EQ(menu.menuState(), "selChar");
    for (const int steps : {0, 1, 3}) {
        for (int i = 0; i < steps; ++i) {
            tap("UpgradeNext");
            seconds(0.2);
        }
        seconds(1.5);
        SCOPED_TRACE("rider " + std::to_string(Menu_New::myIndex));
        shot("carousel_rider" + std::to_string(Menu_New::myIndex));
        std::vector<GuiRect> riders;
        for (const auto& slot : menu.Players) {
            const std::optional<GuiRect> r = riderBox(*slot);
            if (r && onScreen(*r, GetParam())) riders.push_back(*r);
        }
        EXPECT_GE(riders.size(), 2u) << "the chosen rider and a neighbour show";
        for (std::size_t a = 0; a < riders.size(); ++a)
            for (std::size_t b = a + 1; b < riders.size(); ++b)
                EXPECT_FALSE(overlap(riders[a], riders[b])) << a << " and " << b;
        for (const char* control : {"UpgradeNext", "UpgradePrevious", "UpgradeBuy"}) {
            const std::optional<GuiRect> c = buttonBox(control);
            ASSERT_TRUE(c) << control;
            EXPECT_TRUE(onScreen(*c, GetParam())) << control;
            for (const GuiRect& r : riders) EXPECT_FALSE(overlap(*c, r)) << control;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuLayoutDrawTest,
                         ::testing::Values(Screen{1280, 720}, Screen{720, 1280}, Screen{1024, 768},
                                           Screen{1600, 1200}),
                         DrawnGame::screenName);

}  // namespace
}  // namespace lr
