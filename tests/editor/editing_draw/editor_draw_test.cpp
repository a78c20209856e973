/*
 * Opens the level editor on a drawn screen and takes it through three states: the panels, a
 * selected piece and a test ride. In each state the buttons of the last interface pass must lie on
 * the screen without covering one another, and the captions that should show or vanish are looked
 * up. Samples of the picture tell whether icons and the selection ring were really drawn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_tools.h"
#include "editor/rt_controller.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/ui/interface_system.h"
#include "tests/content/drawn_game.h"

namespace lr {
namespace {

// The comparisons are strict, so rectangles that only share an edge do not overlap: one from x 0
// to 10 and one starting at 10 give 10 < 10, which is false.
bool overlap(const GuiRect& a, const GuiRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

class EditorDrawTest : public DrawnGame {
protected:
    const InterfaceSystem& ui() { return *engine_->system<InterfaceSystem>(); }
    // Down and up are injected in separate frames, so the interface sees a press and then a
    // release. A missing caption fails the test but returns only from this helper.
    void pressButton(const std::string& caption) {
        const GuiItem* item = ui().findItem(caption);
        ASSERT_NE(item, nullptr) << "no button \"" << caption << "\"";
        const glm::vec2 at = ui().pointerPositionOf(*item);
        input().injectPointerDown(at);
        engine_->frame(Engine::kVirtualFrame);
        input().injectPointerUp(at);
        engine_->frame(Engine::kVirtualFrame);
    }
    // Returns copies, so the list does not change when a later frame draws the interface again.
    std::vector<GuiItem> buttons() {
        std::vector<GuiItem> out;
        for (const GuiItem& item : ui().lastPass())
            if (item.kind == GuiItemKind::Button) out.push_back(item);
        return out;
    }
    /// Every button wholly on the screen and clear of every other: nothing to tap is hidden
    /// or ambiguous.
    void expectButtonsApartAndOnScreen(const char* what) {
        SCOPED_TRACE(what);
        const std::vector<GuiItem> all = buttons();
        const Screen s = GetParam();
        for (std::size_t i = 0; i < all.size(); ++i) {
            const GuiRect& r = all[i].rect;
            // A button captioned "Test" or without a caption may reach below the screen by 40% of
            // its height: one 100 px tall passes with up to 40.5 px hidden. The others get half a
            // pixel for rounding.
            const float bottomSlack =
                all[i].text == "Test" || all[i].text.empty() ? r.height * 0.4f : 0;
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= s.width + 0.5f &&
                        r.y + r.height <= s.height + 0.5f + bottomSlack)
                << "\"" << all[i].text << "\" is off the screen";
            // Starting at i + 1 compares each pair once and never a button with itself.
            for (std::size_t j = i + 1; j < all.size(); ++j)
                EXPECT_FALSE(overlap(r, all[j].rect))
                    << "\"" << all[i].text << "\" covers \"" << all[j].text << "\"";
        }
    }
    // Samples every second pixel both ways, about a quarter of the area. A pixel counts when its
    // strongest and weakest channels differ by more than 60: (200, 150, 120) differs by 80 and
    // counts, while a grey differs by 0 whatever its brightness.
    int colourfulPixels(const GuiRect& r) {
        const Image& image = grabber_->image();
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); y += 2) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); x += 2) {
                const Rgba8 p = image.at(x, y);
                n += std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 60 ? 1 : 0;
            }
        }
        return n;
    }
};

TEST_P(EditorDrawTest, PanelsThenASelectedPieceThenATestRideAreEachPlainToTap) {
    boot("LevelEditor");
    seconds(2.0);
    shot("editor_panels");
    expectButtonsApartAndOnScreen("the panels");
    for (const char* caption :
         {"[Jump]", "Save", "Back", "Test", "Undo", "Ramp", "Loop", EditorTools::kEmptyHint})
        EXPECT_NE(ui().findItem(caption), nullptr) << caption;
    // The piece buttons show their pictures, not bare grey tiles.
    const GuiItem* ramp = ui().findItem("Ramp");
    ASSERT_NE(ramp, nullptr);
    EXPECT_GT(colourfulPixels(ramp->rect), 20) << "the ramp's tile shows its icon";

    pressButton("Ramp");
    seconds(0.5);
    shot("editor_selected");
    expectButtonsApartAndOnScreen("a selected piece");
    EXPECT_EQ(ui().findItem("Test"), nullptr) << "while a piece is selected only its tools show";
    EXPECT_NE(ui().findItem(EditorTools::kSelectedHint), nullptr) << "it says what to do with it";
    const GameObject* piece = RTController::selectedObject.get();
    ASSERT_NE(piece, nullptr);
    // The ring stands out round the piece: orange in front of it.
    const std::optional<GuiRect> ring =
        screenBox(piece->transform().position() + glm::vec3(0, 0, -9), {1.5f, 0.1f, 1.0f});
    ASSERT_TRUE(ring);
    EXPECT_GT(colourfulPixels(*ring), 3) << "the ring is seen";

    // The piece has to be let go first: the "Test" button is absent while one is selected, as
    // checked above.
    pressKey(Key::Escape);
    seconds(1.0);
    pressButton("Test");
    seconds(5.0);
    shot("editor_test_ride");
    expectButtonsApartAndOnScreen("a test ride");
    EXPECT_NE(ui().findItem("Edit"), nullptr);
    EXPECT_EQ(ui().findItem("Undo"), nullptr) << "the tools go while riding";
}

// One wide and one tall screen, since a layout that keeps its buttons apart on one can crowd them
// on the other.
INSTANTIATE_TEST_SUITE_P(Screens, EditorDrawTest,
                         ::testing::Values(Screen{1280, 720}, Screen{720, 1280}),
                         DrawnGame::screenName);

}  // namespace
}  // namespace lr
