/*
 * Checks that arrow keys move a focus between buttons by their position on the screen and that
 * Enter presses the focused one. The fixture draws a small panel, records the name of every button
 * that fires, and decides through keysAreOurs whether the interface may use the keys. Tests press
 * keys, then compare focused() and fired.
 */
#include <gtest/gtest.h>

#include "platform/ui/gui.h"
#include "tests/platform/ui/gui_fixture.h"

namespace lr {
namespace {

// A panel as the run's pop-ups draw it: two buttons side by side and one under them, plus a
// held button that focus must skip.
struct Focus : GuiFixture {
    std::vector<std::string> fired;

    Focus() {
        // The flag is read on each call and not copied, so a test can flip it midway.
        ui.setKeysAreOurs([this] { return keysAreOurs; });
        script.onGuiCall = [this] {
            for (auto [x, y, name] :
                 {std::tuple{100.0f, 100.0f, "Home"}, {500, 100, "Replay"}, {300, 400, "Share"}}) {
                if (Gui::button({x, y, 200, 80}, name)) fired.emplace_back(name);
            }
            Gui::repeatButton({900, 100, 100, 80}, "Hold");
        };
        // One frame is drawn up front, so the buttons have been shown before the first key
        // arrives.
        frame();
    }
    // Set by its initialiser before the constructor's body runs, so the frame drawn there already
    // sees true.
    bool keysAreOurs = true;

    // Down and up get a frame each, so pressing the same key again counts as a new press.
    void press(Key key) {
        input.injectKey(key, true);
        frame();
        input.injectKey(key, false);
        frame();
    }
    std::string focused() const {
        const GuiItem* item = ui.focusedItem();
        return item ? item->text : "";
    }
};

TEST_F(Focus, ArrowKeysWalkTheButtonsByWhereTheyStand) {
    EXPECT_EQ(focused(), "") << "no ring until a key asks for one";
    struct Step {
        Key key;
        const char* lands;
    };
    // The first key only brings the focus up, on Home. The third Right stays on Replay because
    // just the held button lies beyond it. Home and Replay are equally far from Share, 200 to
    // either side, and Up settles on Home.
    const Step walk[] = {{Key::Right, "Home"},  {Key::Right, "Replay"}, {Key::Right, "Replay"},
                         {Key::Down, "Share"},  {Key::Up, "Home"},      {Key::Left, "Home"},
                         {Key::Right, "Replay"}};
    for (const Step& s : walk) {
        press(s.key);
        EXPECT_EQ(focused(), s.lands);
    }
    EXPECT_TRUE(fired.empty()) << "moving the focus presses nothing";
}

TEST_F(Focus, EnterPressesTheFocusedButtonOnce) {
    press(Key::Enter);
    EXPECT_TRUE(fired.empty()) << "Enter without a focus presses nothing";
    press(Key::Down);
    press(Key::Enter);
    EXPECT_EQ(fired, std::vector<std::string>{"Home"});
    press(Key::Right);
    press(Key::Enter);
    EXPECT_EQ(fired, (std::vector<std::string>{"Home", "Replay"}));
}

TEST_F(Focus, KeysThatSteerTheGameLeaveTheButtonsAlone) {
    press(Key::Right);
    ASSERT_EQ(focused(), "Home");
    // Home is focused at this point, so the checks show that the focus is dropped, not merely
    // frozen.
    keysAreOurs = false;
    press(Key::Right);
    press(Key::Enter);
    EXPECT_EQ(focused(), "");
    EXPECT_TRUE(fired.empty());
}

TEST_F(Focus, AButtonThatGoesTakesTheFocusWithIt) {
    press(Key::Right);
    press(Key::Right);
    ASSERT_EQ(focused(), "Replay");
    // Home remains and could have inherited the focus; Enter firing nothing shows that it did not.
    script.onGuiCall = [this] {
        if (Gui::button({100, 100, 200, 80}, "Home")) fired.emplace_back("Home");
    };
    frames(2);
    press(Key::Enter);
    EXPECT_EQ(focused(), "");
    EXPECT_TRUE(fired.empty());
}

TEST_F(Focus, ByDefaultTheKeysAreOursOnlyWhileTheGameIsFrozen) {
    // An empty function brings back the default rule. The Right pressed before the freeze leaves
    // no trace, since the next one lands on Home and not on Replay.
    ui.setKeysAreOurs({});
    press(Key::Right);
    EXPECT_EQ(focused(), "");
    engine.setTimeScale(0);
    press(Key::Right);
    EXPECT_EQ(focused(), "Home");
}

}  // namespace
}  // namespace lr
