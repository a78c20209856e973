/*
 * Drives push buttons and repeat buttons through a headless engine and checks when a click is
 * reported, what each drawn item records and when ImGui is consulted. The fixture's script draws
 * two widgets in every GUI pass and counts what they return. A test injects pointer, touch or key
 * input, runs frames so that the widgets see it, then reads the counters, ui.findItem() or the
 * log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "platform/render/texture.h"
#include "platform/ui/gui.h"
#include "tests/platform/ui/gui_fixture.h"

namespace lr {
namespace {

// (0, 0) is the screen's top-left, so this button sits in the top-left corner; Input's own
// origin is the bottom-left, where a flipped rectangle would land.
constexpr GuiRect kPlay{20, 30, 200, 80};

struct Buttons : GuiFixture {
    int clicks = 0;
    int repeats = 0;

    // Tests that need other widgets assign script.onGuiCall anew, which drops both of these at
    // once.
    Buttons() {
        script.onGuiCall = [this] {
            if (Gui::button(kPlay, "Play")) ++clicks;
            if (Gui::repeatButton({20, 600, 100, 50}, "Left")) ++repeats;
        };
    }
};

TEST_F(Buttons, FiresOnceWhenAPressBeganAndEndedOnIt) {
    struct Case {
        const char* name;
        glm::vec2 press, release;
        int clicks;
    };
    // The button spans x 20..220 and y 30..110, so (30, 40) and (210, 100) are both inside and
    // (400, 60) is to the right of it. The last row's y of 660 also lies below the repeat button's
    // 600..650, so that press meets no widget at all.
    const Case cases[] = {
        {"tap inside", {100, 60}, {100, 60}, 1},
        {"slides within it", {30, 40}, {210, 100}, 1},
        {"dragged off before lifting", {100, 60}, {400, 60}, 0},
        {"began elsewhere", {400, 60}, {100, 60}, 0},
        {"where Input's origin would put it", {100, 720 - 60}, {100, 720 - 60}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one engine, so the count has to start again for each; the extra frames
        // further down would show a click that came late or came twice.
        clicks = 0;
        pressAt(c.press.x, c.press.y);
        EXPECT_EQ(clicks, 0) << "a press alone never clicks";
        moveTo(c.release.x, c.release.y);
        releaseAt(c.release.x, c.release.y);
        frames(3);
        EXPECT_EQ(clicks, c.clicks) << "exactly one of the frame's passes fires";
    }
}

TEST_F(Buttons, EveryPassRunsOnGuiAndAClickFiresInOneOfThem) {
    int passes = 0;
    script.onGuiCall = [&] {
        ++passes;
        if (Gui::button(kPlay, "Play")) ++clicks;
    };
    for (const int perFrame : {1, 2, 3}) {
        SCOPED_TRACE(perFrame);
        ui.setPassesPerFrame(perFrame);
        // Reset before the tap, because both counters are judged per pass count. A tap is two
        // frames, one for the press and one for the release, so three passes a frame make six
        // calls of onGui but still one click.
        passes = clicks = 0;
        tapAt(100, 60);
        EXPECT_EQ(passes, 2 * perFrame);
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(Buttons, FirstRealFingerPressesLikeTheMouse) {
    // Touches go straight to Input without the fixture's helpers, so the point is converted by
    // hand: 60 from the top is 660 from the bottom.
    const glm::vec2 at = fromTopLeft(100, 60);
    input.injectTouch(3, TouchPhase::Began, at);
    frame();
    input.injectTouch(3, TouchPhase::Ended, at);
    frames(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, RepeatButtonFiresEachFrameWhileHeldOverIt) {
    // The point is inside the repeat button's x 20..120 and y 600..650. The count runs 1 for the
    // press frame, 5 after four more, stays there for the three frames off the button, reaches 6
    // on the frame that returns, and the release frame adds nothing.
    pressAt(50, 620);
    EXPECT_EQ(repeats, 1) << "from the frame of the press, once a frame whatever the passes";
    frames(4);
    EXPECT_EQ(repeats, 5);
    moveTo(500, 620);
    frames(2);
    EXPECT_EQ(repeats, 5) << "held off the button";
    moveTo(50, 620);
    EXPECT_EQ(repeats, 6) << "back over it";
    releaseAt(50, 620);
    frames(2);
    EXPECT_EQ(repeats, 6);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Buttons, LastPassShowsWhatWasDrawnForTheAutopilot) {
    frame();
    const GuiItem* play = ui.findItem("Play");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->kind, GuiItemKind::Button);
    // Halfway along each side: 20 + 200 / 2 and 30 + 80 / 2, still counted from the top-left.
    EXPECT_EQ(play->center, glm::vec2(120, 70));
    // pointerPositionOf() already answers in Input's coordinates, so its result must not go
    // through fromTopLeft() as well.
    input.injectPointerDown(ui.pointerPositionOf(*play));
    frame();
    EXPECT_TRUE(ui.findItem("Play")->held);
    input.injectPointerUp(ui.pointerPositionOf(*play));
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ui.findItem("Play")->fired) << "the last pass tells of the first pass's click";
    frame();
    EXPECT_FALSE(ui.findItem("Play")->fired);
}

// Headless, nothing is drawn: a pass is put to ImGui only while a widget could answer it
// otherwise than it is answered without, and the marks read the same either way. A pass
// after the first is answered by the first; a frame whose pointer is up off the screen,
// with nothing held or typed, by nothing at all.
TEST_F(Buttons, PassesAskImGuiOnlyWhileSomethingCanAnswer) {
    // Gets one entry per pass, so after a single frame the first entry is the first pass and the
    // second entry the second.
    std::vector<bool> asked;
    script.onGuiCall = [&] {
        asked.push_back(InterfaceSystem::active()->asksImGui());
        if (Gui::button(kPlay, "Play")) ++clicks;
    };
    const auto holdBackspace = [&](bool down) {
        input.injectKey(Key::Backspace, down);
        frame();
    };
    struct Case {
        const char* name;
        std::function<void()> act;
        bool firstPassAsks, secondPassAsks, hovered, held;
    };
    // The rows are a sequence and not independent: each starts from the pointer, button and key
    // state the one before it left. Reordering them changes the answers; "let go on it", for
    // example, needs the press of the row above. Every act must run exactly one frame, or the
    // count of two passes fails.
    const Case cases[] = {
        {"no pointer on the screen yet", [&] { frame(); }, false, false, false, false},
        {"pointer over it, no button down", [&] { moveTo(100, 60); }, true, false, true, false},
        {"pointer elsewhere", [&] { moveTo(600, 400); }, true, false, false, false},
        {"held on it", [&] { pressAt(100, 60); }, true, true, true, true},
        {"let go on it", [&] { releaseAt(100, 60); }, true, false, true, false},
        {"pointer off the screen", [&] { moveTo(-10, 60); }, false, false, false, false},
        {"a field key held", [&] { holdBackspace(true); }, true, true, false, false},
        {"the key let go", [&] { holdBackspace(false); }, false, false, false, false},
        {"the screen resized: the canvas is laid out again",
         [&] {
             input.setScreenSize({1600, 900});
             frame();
         },
         true, false, false, false},
        {"and then left alone", [&] { frame(); }, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        asked.clear();
        c.act();
        ASSERT_EQ(asked.size(), 2u) << "onGui still runs every pass";
        EXPECT_EQ(asked[0], c.firstPassAsks);
        EXPECT_EQ(asked[1], c.secondPassAsks);
        const GuiItem* play = ui.findItem("Play");
        ASSERT_NE(play, nullptr);
        EXPECT_EQ(play->hovered, c.hovered);
        EXPECT_EQ(play->held, c.held);
    }
    // The one press and release among the rows make one click, and its mark is gone by now because
    // later frames have drawn the button again.
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(ui.findItem("Play")->fired);
}

// A press belongs to the button it began on, even when a widget drawn before it appears or
// goes in the meantime (ids by drawing order alone would hand it to a neighbour).
TEST_F(Buttons, PressStaysWithItsButtonWhenAnEarlierWidgetGoes) {
    bool showBanner = true;
    int okClicks = 0, cancelClicks = 0;
    script.onGuiCall = [&] {
        if (showBanner) Gui::button({0, 0, 50, 50}, "Banner");
        if (Gui::button({100, 100, 100, 50}, "Ok")) ++okClicks;
        if (Gui::button({100, 200, 100, 50}, "Cancel")) ++cancelClicks;
    };
    // Presses Cancel, the third widget drawn. Without the banner it becomes the second, which was
    // Ok's place when the press began, and the release arrives in the very frame where that shift
    // first shows.
    pressAt(150, 225);
    showBanner = false;
    releaseAt(150, 225);
    frame();
    EXPECT_EQ(cancelClicks, 1);
    EXPECT_EQ(okClicks, 0);
}

TEST_F(Buttons, RotatedButtonIsPressedWhereItShows) {
    // A quarter turn clockwise about (100, 100) puts (150..250, 80..120) at (80..120, 150..250).
    int spins = 0;
    script.onGuiCall = [&] {
        Gui::rotateAroundPivot(90, 100, 100);
        if (Gui::button({150, 80, 100, 40}, "Spin")) ++spins;
        Gui::resetMatrix();
    };
    // The button's unturned centre. It is 100 to the right of the pivot, and the quarter turn
    // carries it to 100 below the pivot, which is (100, 200), the point tapped next.
    tapAt(200, 100);
    frame();
    EXPECT_EQ(spins, 0) << "where it would be unturned";
    tapAt(100, 200);
    frame();
    EXPECT_EQ(spins, 1);
    const GuiItem* spin = ui.findItem("Spin");
    ASSERT_NE(spin, nullptr);
    EXPECT_TRUE(spin->rotated);
    // Compared with a tolerance because a rotation in floating point need not land on whole
    // numbers.
    EXPECT_NEAR(spin->center.x, 100, 1e-3);
    EXPECT_NEAR(spin->center.y, 200, 1e-3);
}

TEST_F(Buttons, CallsOutsideThePassDoNothingAndSaySo) {
    bool firedOutside = false;
    script.onUpdateCall = [&] {
        // The compound assignment keeps a hit from any frame and, unlike a short-circuiting ||,
        // still makes the call every time. The rectangle is the real button's, so the tap would
        // hit this one too if it were live.
        firedOutside |= Gui::button(kPlay, "Outside");
        Gui::label(kPlay, "Outside");
    };
    tapAt(100, 60);
    frame();
    EXPECT_FALSE(firedOutside);
    EXPECT_EQ(ui.findItem("Outside"), nullptr) << "nothing of it was drawn";
    EXPECT_TRUE(engine.log().contains("Gui::button called outside onGui()"));
    EXPECT_EQ(engine.log().count("Gui::button called outside onGui()"), 1u) << "said once";
    EXPECT_GE(engine.log().contractErrors(), 1);
    EXPECT_EQ(clicks, 1) << "the real button still works";
}

TEST_F(Buttons, RectanglesWithoutAreaAreSkippedWithALogLine) {
    // Comparisons with NaN are false, so a position like this can slip past a plain range check;
    // the zero width beside it is the ordinary case.
    const float nan = std::nanf("");
    script.onGuiCall = [this, nan] {
        Gui::button({10, 10, 0, 40}, "Flat");
        Gui::button({nan, 10, 40, 40}, "Lost");
        if (Gui::button(kPlay, "Play")) ++clicks;
    };
    tapAt(100, 60);
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ui.findItem("Flat"), nullptr);
    EXPECT_EQ(ui.findItem("Lost"), nullptr);
    // Two bad rectangles are offered in every pass of three frames, yet the log holds a single
    // line for them all.
    EXPECT_EQ(engine.log().count("a rectangle without area"), 1u);
}

TEST_F(Buttons, StyleStateFollowsThePointer) {
    GuiStyle style = GuiStyle::button();
    // Both pictures have the same size and are told apart only by address, which is what the
    // checks below compare.
    auto idle = std::make_shared<const Texture>(Image(2, 2));
    auto pressed = std::make_shared<const Texture>(Image(2, 2));
    // Hover shares the idle texture because the pointer still rests on the button after the
    // release, so the last check holds for either state.
    style.normal.background = style.hover.background = idle;
    style.active.background = pressed;
    script.onGuiCall = [&] { Gui::button(kPlay, "Styled", style); };
    frame();
    EXPECT_EQ(ui.findItem("Styled")->texture, idle.get());
    pressAt(100, 60);
    EXPECT_EQ(ui.findItem("Styled")->texture, pressed.get());
    releaseAt(100, 60);
    EXPECT_EQ(ui.findItem("Styled")->texture, idle.get());
}

}  // namespace
}  // namespace lr
