/*
 * Drives the menus with arrow keys and Enter and checks the focus ring in the drawn picture.
 * MenuKeyFocus tells which button has the focus and where it is on screen; ringAt() then samples
 * one pixel of a shot at a point worked out from that rectangle. The suite runs once in landscape
 * and once in portrait.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/menu/menu_key_focus.h"
#include "platform/core/engine.h"
#include "progress/menu_new.h"
#include "tests/content/drawn_game.h"

namespace lr {
namespace {

class MenuKeysDrawTest : public DrawnGame {
protected:
    MenuKeyFocus& focus() { return *engine_->findObjectOfType<MenuKeyFocus>(); }
    // The middle of the ring's top edge round the focused button.
    bool ringAt(const Image& image, const GuiRect& r) {
        // The ring is 6% of the shorter side thick, held between 3 and 8 pixels: a 300 by 100
        // button gives 6, a 200 by 40 one gives 2.4 and so 3.
        const float thick = std::clamp(std::min(r.width, r.height) * 0.06f, 3.0f, 8.0f);
        const int x = static_cast<int>(r.centerX());
        const int y = static_cast<int>(r.y - thick);
        return y >= 0 && near(image.at(x, y), 255, 242, 64, 30);
    }
};

// A keyboard could not drive the menus: only Escape and Enter on the splash did anything.
TEST_P(MenuKeysDrawTest, ArrowKeysMoveAVisibleRingAndEnterPressesWhatItRings) {
    boot("Menu");
    seconds(3);
    ASSERT_EQ(focus().focused(), nullptr);
    // Nothing has the focus yet, so this press picks a button instead of moving from one.
    pressKey(Key::Down);
    ASSERT_NE(focus().focused(), nullptr);
    EXPECT_EQ(focus().focused()->name(), "Menuplay") << "the title screen has one button";
    const GuiRect play = *focus().screenRect(*focus().focused());
    EXPECT_TRUE(ringAt(shot("menu_focus_play"), play));

    pressKey(Key::Enter);
    seconds(2.5);
    Menu_New& menu = *engine_->findObjectOfType<Menu_New>();
    ASSERT_EQ(menu.menuState(), "selChar") << "Enter pressed PLAY";

    pressKey(Key::Down);
    ASSERT_NE(focus().focused(), nullptr);
    const std::string first = focus().focused()->name();
    const GuiRect from = *focus().screenRect(*focus().focused());
    pressKey(first == "UpgradeBuy" ? Key::Right : Key::Down);
    ASSERT_NE(focus().focused(), nullptr);
    const std::string second = focus().focused()->name();
    EXPECT_NE(second, first) << "the arrow moved the focus";
    const GuiRect to = *focus().screenRect(*focus().focused());
    // One picture serves both checks: the ring must be at the new button and gone from the old
    // one.
    const Image& moved = shot("menu_focus_moved");
    EXPECT_TRUE(ringAt(moved, to)) << second;
    EXPECT_FALSE(ringAt(moved, from)) << first << " keeps no ring";
    EXPECT_EQ(engine_->log().contractErrors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuKeysDrawTest,
                         ::testing::Values(Screen{1280, 720}, Screen{720, 1280}),
                         DrawnGame::screenName);

}  // namespace
}  // namespace lr
