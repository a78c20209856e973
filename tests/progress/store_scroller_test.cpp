/*
 * Drives the store's scrolling list with injected pointer events and checks its speed, its bounds
 * and the opening of its panel. The fixture builds a panel with the scroller under it and the
 * content as a separate object, then opens the store and waits for the growth to end, so each test
 * begins with an open panel at full size. Input reaches the scroller only through frames, so every
 * injected event is followed by one.
 */
#include "progress/store_scroller.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/tween/tween_system.h"

namespace lr {
namespace {

/// A panel holding a scroller whose content starts at rest at the top bound.
class StoreScrollerTest : public ::testing::Test {
protected:
    StoreScrollerTest() {
        // The panel grows by a tween, which needs this system to advance it.
        engine.addSystem(std::make_unique<TweenSystem>(engine));
        GameObject& panel = engine.createObject("StorePanel");
        GameObject& holder = engine.createObject("Scroller");
        holder.transform().setParent(&panel.transform(), false);
        content = &engine.createObject("Content");
        content->transform().setPosition({0, StoreScroller::kTop, 0});
        scroller = &holder.addComponent<StoreScroller>();
        scroller->dragObj = *content;
        frame();
        // The panel starts hidden, and the scroller with it.
        StoreScroller::Mee->OpenStore();
        engine.runFor(1.1);
    }
    void frame() { engine.frame(Engine::kVirtualFrame); }
    float y() const { return content->transform().position().y; }

    Engine engine;
    Input& input = engine.addSystem(std::make_unique<Input>());
    GameObject* content = nullptr;
    StoreScroller* scroller = nullptr;
};

TEST_F(StoreScrollerTest, ContentGlidesAfterReleaseAndComesToRestInsideItsBounds) {
    input.injectPointerDown({300, 400});
    frame();
    // A quick drag downwards, 40 pixels a frame.
    for (int i = 1; i <= 5; ++i) {
        input.injectPointerMove({300, 400.0f - 40.0f * static_cast<float>(i)});
        frame();
    }
    // The velocity comes from the last frame's pointer movement, 40 pixels down, and not from the
    // whole 200 pixel drag.
    EXPECT_NEAR(scroller->scrollVelocity, -40 * StoreScroller::kPixelsToVelocity, 1e-5f);
    EXPECT_TRUE(scroller->isMoving);
    input.injectPointerUp({300, 200});
    frame();
    float v = scroller->scrollVelocity;
    // The frame that handles the release already damps once, hence the factor 0.9 here; each later
    // frame multiplies by 0.9 again.
    EXPECT_NEAR(v, -40 * StoreScroller::kPixelsToVelocity * 0.9f, 1e-5f);
    for (int i = 0; i < 5; ++i) {
        frame();
        EXPECT_NEAR(scroller->scrollVelocity, v * 0.9f, 1e-6f);
        v = scroller->scrollVelocity;
    }
    for (int i = 0; i < 300; ++i) frame();
    EXPECT_LE(y(), StoreScroller::kTop + 0.01f);
    EXPECT_GE(y(), StoreScroller::kBottom - 0.01f);
}

TEST_F(StoreScrollerTest, ContentPulledPastEitherEndSpringsBack) {
    // One start lies above the top bound and one below the bottom bound; the sign of the start
    // tells which end the content must return to.
    for (float start : {3.0f, -12.0f}) {
        SCOPED_TRACE(start);
        content->transform().setPosition({0, start, 0});
        for (int i = 0; i < 120; ++i) frame();
        EXPECT_NEAR(y(), start > 0 ? StoreScroller::kTop : StoreScroller::kBottom, 0.01f);
    }
}

TEST_F(StoreScrollerTest, PanelOpensGrowingAndClosesAtOnce) {
    GameObject& panel = *engine.find("StorePanel");
    // The fixture left the panel open, so it is closed first to watch a fresh opening.
    StoreScroller::Mee->CloseStore();
    EXPECT_FALSE(panel.activeSelf());
    StoreScroller::Mee->OpenStore();
    EXPECT_TRUE(panel.activeSelf());
    // One frame into the growth the scale must still be short of full size.
    frame();
    EXPECT_LT(panel.transform().localScale().x, 1.0f);
    engine.runFor(1.1);
    EXPECT_NEAR(panel.transform().localScale().x, 1.0f, 1e-4f);
    StoreScroller::Mee->CloseStore();
    EXPECT_FALSE(panel.activeSelf());
}

}  // namespace
}  // namespace lr
