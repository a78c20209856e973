#include "platform/ui/screen_layout.h"

#include <gtest/gtest.h>

namespace lr {
namespace {

namespace layout = screen_layout;

constexpr GuiRect kLandscape{0, 0, 1280, 720};
constexpr GuiRect kPortrait{0, 0, 720, 1280};

// Each anchor hangs a 100 x 50 panel 10 in from its corner or side, on both shapes: the
// panel lies inside the safe area and touches the edge it names.
TEST(ScreenLayout, EveryAnchorKeepsItsPanelInsideTheSafeAreaOnBothShapes) {
    struct Case {
        Anchor anchor;
        glm::vec2 inward;  // the offset that points inwards, 10 each way
    };
    const Case cases[] = {
        {Anchor::TopLeft, {10, 10}},       {Anchor::Top, {0, 10}},
        {Anchor::TopRight, {-10, 10}},     {Anchor::Left, {10, 0}},
        {Anchor::Center, {0, 0}},          {Anchor::Right, {-10, 0}},
        {Anchor::BottomLeft, {10, -10}},   {Anchor::Bottom, {0, -10}},
        {Anchor::BottomRight, {-10, -10}},
    };
    for (const GuiRect& screen : {kLandscape, kPortrait}) {
        const GuiRect safe = layout::safeArea(screen, {30, 40, 20, 50});
        for (const Case& c : cases) {
            SCOPED_TRACE(static_cast<int>(c.anchor));
            const GuiRect r = layout::place(safe, c.anchor, {100, 50}, c.inward);
            EXPECT_EQ(layout::keepInside(r, safe), r) << "already inside";
            const glm::vec2 a = layout::anchorPoint(safe, c.anchor);
            const glm::vec2 own = layout::anchorPoint(r, c.anchor);
            EXPECT_FLOAT_EQ(own.x - a.x, c.inward.x);
            EXPECT_FLOAT_EQ(own.y - a.y, c.inward.y);
        }
        EXPECT_FLOAT_EQ(layout::place(safe, Anchor::BottomRight, {100, 50}).x + 100,
                        screen.width - 20);
    }
}

TEST(ScreenLayout, KeepInsideMovesAPanelBackAndShrinksOneTooBig) {
    const GuiRect area{0, 0, 720, 1280};
    // Clipped at the left edge (the fault BACK had), at the top, and wider than the screen.
    EXPECT_EQ(layout::keepInside({-40, 600, 200, 80}, area), (GuiRect{0, 600, 200, 80}));
    EXPECT_EQ(layout::keepInside({100, -30, 200, 80}, area), (GuiRect{100, 0, 200, 80}));
    EXPECT_EQ(layout::keepInside({600, 1250, 200, 80}, area), (GuiRect{520, 1200, 200, 80}));
    EXPECT_EQ(layout::keepInside({-100, 10, 900, 80}, area), (GuiRect{0, 10, 720, 80}));
}

TEST(ScreenLayout, InsetsLargerThanTheScreenLeaveNothingNegative) {
    const GuiRect safe = layout::safeArea({0, 0, 100, 100}, {80, 10, 80, 10});
    EXPECT_FLOAT_EQ(safe.width, 0);
    EXPECT_FLOAT_EQ(safe.x, 50);
    EXPECT_FLOAT_EQ(safe.height, 80);
    EXPECT_FALSE(layout::overlap({0, 0, 10, 10}, {10, 0, 10, 10})) << "touching is not covering";
    EXPECT_TRUE(layout::overlap({0, 0, 10, 10}, {9, 9, 10, 10}));
}

}  // namespace
}  // namespace lr
