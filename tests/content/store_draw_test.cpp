/*
 * Compares drawn frames of the upgrade scene's stall with no coins and with 100000, on a wide and
 * a tall screen. Places come from object transforms projected to the screen, colours from the
 * pixels of the latest shot, so each colour must be read before the next shot is taken.
 */
#include <gtest/gtest.h>

#include "game/saved_keys.h"
#include "platform/store/store_system.h"
#include "progress/boardupgrade.h"
#include "tests/content/drawn_game.h"

namespace lr {
namespace {

// The comparisons are strict, so boxes that only touch do not overlap: one ending at x 10 and
// another starting there give 10 < 10, which is false.
bool overlap(const GuiRect& a, const GuiRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

class StoreDrawTest : public DrawnGame {
protected:
    // The size is the full width and height before scaling, while screenBox takes half extents. At
    // scale 1, 3.0 by 2.25 becomes 1.5 by 1.125.
    std::optional<GuiRect> boxOf(const std::string& name, glm::vec2 size) {
        const GameObject* o = engine_->find(name);
        if (!o) return std::nullopt;
        const glm::vec3 s = o->transform().lossyScale();
        return screenBox(o->transform().position(), {size.x * s.x / 2, size.y * s.y / 2, 0.02f});
    }
    // The panel's middle row of pixels across the button, left of its label and picture.
    Rgba8 buttonFace(const std::string& name) {
        const std::optional<GuiRect> r = boxOf(name, {0.78f, 0.32f});
        const Image& image = grabber_->image();
        return image.at(static_cast<int>(r->x + r->width * 0.9f),
                        static_cast<int>(r->y + r->height * 0.5f));
    }
};

// The stall covered the coin counter, and a buy button looked as pressable at 0 coins as
// with plenty.
TEST_P(StoreDrawTest, TheStallLeavesTheCoinsInViewAndGreysWhatTheyCannotBuy) {
    boot("Upgrade");
    KeyValueStore& store = engine_->system<StoreSystem>()->store();
    store.setInt(SavedKeys::CoinsKey, 0);
    seconds(2);
    tap("Stall");
    seconds(1.5);
    shot("store_stall_no_coins");
    const std::optional<GuiRect> coins = boxOf("coinsPanel", {1.3f, 0.32f});
    const std::optional<GuiRect> stall = boxOf("stallPanel", {3.0f, 2.25f});
    ASSERT_TRUE(coins && stall);
    EXPECT_FALSE(overlap(*coins, *stall)) << "the coin counter is not under the stall";
    EXPECT_GE(coins->x, 0) << "the coin counter is on screen";
    const Rgba8 poor = buttonFace("Magnetbuy");

    store.setInt(SavedKeys::CoinsKey, 100000);
    // The coins were written straight into the store, so the stall is told to show its levels
    // again before the second shot.
    engine_->findObjectOfType<Boardupgrade>()->ShowUpgradeLevels();
    seconds(0.5);
    shot("store_stall_rich");
    const Rgba8 rich = buttonFace("Magnetbuy");
    // The gap between the strongest and weakest channel: a grey (120, 120, 120) gives 0, a green
    // (40, 200, 90) gives 160.
    const auto saturation = [](Rgba8 p) {
        return std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b});
    };
    EXPECT_GT(saturation(rich), saturation(poor) + 40)
        << "an affordable button is bright, one out of reach greyed";
    const GameObject* line = engine_->find("Magnetnext");
    ASSERT_NE(line, nullptr) << "each row says what its next level gives";
}

INSTANTIATE_TEST_SUITE_P(Screens, StoreDrawTest,
                         ::testing::Values(Screen{1280, 720}, Screen{720, 1280}),
                         DrawnGame::screenName);

}  // namespace
}  // namespace lr
