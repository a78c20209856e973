/*
 * Checks the animated parts of the interface: the scene fade, the pulsing and pressed buttons,
 * closing pop-ups and scrolling arrow panels. A shared fixture runs an engine with tweens and a
 * null renderer in fixed virtual frames, so a test can stop at a chosen moment and read scale,
 * position, texture offset or the last quad's colour. The fader lives in a static instance that
 * outlasts scene loads, so the fixture removes it after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/null_renderer.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_system.h"
#include "presentation/arrow_panel_animation.h"
#include "presentation/auto_fade.h"
#include "presentation/close_popup.h"
#include "presentation/on_mouse_down_effect.h"
#include "presentation/pingpong.h"

namespace lr {
namespace {

class AnimationTest : public ::testing::Test {
public:
    AnimationTest() {
        engine.addSystem(std::make_unique<TweenSystem>(engine));
        render = &engine.addSystem(std::make_unique<NullRenderer>(engine));
        // The names are string literals, which outlive the loop, so each scene's function can keep
        // the bare pointer.
        for (const char* name : {"A", "B", "C"})
            engine.scenes().add(
                {name, -1, [name](Engine& e) { e.createObject(std::string("in ") + name); }});
        engine.loadScene("A");
        frames(1);
    }
    ~AnimationTest() override {
        // The fader survives loads; one test's fader must not reach the next.
        if (AutoFade::instance) engine.destroy(AutoFade::instance->gameObject());
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(Engine::kVirtualFrame);
    }
    void seconds(double s) { engine.runFor(s, Engine::kVirtualFrame); }

    Engine engine{3};
    // Borrowed from the engine, which takes ownership of the renderer when it is added.
    NullRenderer* render = nullptr;
};

TEST_F(AnimationTest, AFadeIgnoresASecondCallAndLoadsOnTheOneFrameAtFullColour) {
    AutoFade::LoadLevelByName(engine, "B", 0.5f, 0.5f, {1, 0, 0, 0.2f});
    frames(2);
    // Differs from the first call in scene, times and colour, so any of them leaking into the
    // running fade would be noticed.
    AutoFade::LoadLevelByName(engine, "C", 0.1f, 0.1f, {0, 0, 1, 1});
    EXPECT_EQ(AutoFade::instance->targetSceneName, "B");
    int full = 0;
    std::string sceneAfterFull;
    // The cap of 200 frames turns a fade that never ends into a failed check instead of a hang.
    for (int i = 0; i < 200 && AutoFade::IsFading(); ++i) {
        frames(1);
        EXPECT_EQ(render->stats().lastQuadColour.r, 1.0f) << "the first fade's colour";
        // Compared exactly: the level must reach 1 itself, and the count below requires that to
        // happen on one frame, not several.
        if (AutoFade::instance->level == 1.0f) {
            ++full;
            sceneAfterFull = engine.activeScene();
        } else if (full == 0) {
            EXPECT_EQ(engine.activeScene(), "A") << "not loaded before the cover is full";
        }
    }
    EXPECT_FALSE(AutoFade::IsFading());
    EXPECT_EQ(full, 1);
    EXPECT_EQ(sceneAfterFull, "B") << "loaded on the frame the cover was full";
    EXPECT_EQ(engine.activeScene(), "B");
    EXPECT_EQ(AutoFade::instance->level, 0.0f);
    // The colour's own alpha (0.2) is never the cover's: the level is.
    AutoFade::LoadLevelByIndex(engine, 0, 0.5f, 0.5f, {0, 1, 1, 0.2f});
    // Halfway through the 0.5 s fade-out the level is 0.25 / 0.5 = 0.5; the tolerance allows for
    // the frame step. An alpha scaled by the colour's 0.2 would be about 0.1.
    seconds(0.25);
    EXPECT_NEAR(render->stats().lastQuadColour.a, 0.5f, 0.05f);
}

TEST_F(AnimationTest, FadeMaterialIsAnUnlitBlendedOverlay) {
    // Instance creates the fader if there is none, so the static pointer can be used below without
    // a fade having run.
    const Material& m = AutoFade::Instance(engine).fadeMaterial;
    EXPECT_FALSE(m.lit);
    EXPECT_EQ(m.blend, BlendMode::AlphaBlend);
    EXPECT_FALSE(m.depthTest);
    EXPECT_TRUE(m.doubleSided);
    EXPECT_FALSE(m.fog);
    EXPECT_TRUE(AutoFade::instance->gameObject().survivesLoads());
}

TEST_F(AnimationTest, PingpongSettlesThenPulsesEverySecondInTurn) {
    GameObject& button = engine.createObject("Play");
    button.addComponent<Pingpong>();
    seconds(2.6);
    EXPECT_NEAR(button.transform().localScale().x, 0.9f, 1e-3);
    EXPECT_EQ(button.transform().localScale().z, 1.0f) << "its depth is left alone";
    seconds(0.5);  // 3.1 s: the first pulse runs toward 0.9, where it already is
    // Each second the pulse turns: toward 1 at 4 s, toward 0.9 at 5 s, and so on.
    const std::vector<std::pair<double, int>> turns{{4.0, +1}, {5.0, -1}, {6.0, +1}, {7.0, -1}};
    for (const auto& [at, sign] : turns) {
        // Runs to 0.03 s past the turn, measured from the engine's clock, so the extra frame taken
        // in each round does not add up over the list.
        seconds(at + 0.03 - engine.time().time);
        const float before = button.transform().localScale().x;
        frames(1);
        const float after = button.transform().localScale().x;
        // The direction is read from the change over one frame. A scale that stands still would
        // count as -1, which is why the tween itself is checked as well.
        EXPECT_EQ(after > before ? 1 : -1, sign) << "at " << at << " s";
        EXPECT_TRUE(Tween::isTweening(button));
    }
}

TEST_F(AnimationTest, APressWhileTheButtonStillTweensGivesNoNewFeedback) {
    GameObject& button = engine.createObject("Buy");
    // A width other than 1 shows that the squeeze is relative to the button's own scale: 2 × 0.85
    // = 1.7.
    button.transform().setLocalScale({2, 1, 1});
    auto& effect = button.addComponent<OnMouseDownEffect>();
    frames(1);
    effect.press();
    frames(1);
    EXPECT_LT(button.transform().localScale().x, 2.0f * 0.85f) << "squeezed";
    // Stops part-way through the recovery, while the tween still holds the button.
    seconds(0.25);
    const float mid = button.transform().localScale().x;
    effect.press();
    frames(1);
    EXPECT_GE(button.transform().localScale().x, mid) << "no jump back to the squeeze";
    seconds(0.5);
    EXPECT_FLOAT_EQ(button.transform().localScale().x, 2.0f);
    effect.press();
    frames(1);
    EXPECT_LT(button.transform().localScale().x, 2.0f * 0.85f) << "at rest it answers again";
}

TEST_F(AnimationTest, ClosingDestroysOnlyRequestPopupsAndSlidesTheOthersAway) {
    for (bool request : {true, false}) {
        GameObject& popup = engine.createObject("popup");
        GameObject& scroll = engine.createObject("ScrollCamera");
        GameObject& close = engine.createObject("close");
        // As a child of the pop-up the button is destroyed along with it, so the closer is not
        // touched after the press.
        close.transform().setParent(&popup.transform(), false);
        auto& closer = close.addComponent<ClosePopup>();
        closer.Popup = popup;
        closer.ScrollCamera = scroll;
        closer.IsRequestPopup = request;
        frames(1);
        // A Ref reads as null once its object is destroyed, whereas the plain reference would
        // dangle.
        const Ref<GameObject> watched = popup;
        closer.press();
        frames(1);
        EXPECT_FALSE(scroll.activeSelf()) << request;
        EXPECT_EQ(watched.get() == nullptr, request) << "a request pop-up goes at once";
        seconds(0.6);
        // The slide has had time to finish by now. This pop-up still exists, so the test removes
        // it before the next round.
        if (!request) {
            ASSERT_NE(watched.get(), nullptr) << "any other pop-up is only slid away";
            EXPECT_FLOAT_EQ(watched->transform().position().y, ClosePopup::kAwayY);
            engine.destroy(*watched.get());
        }
        engine.destroy(scroll);
        frames(1);
    }
}

TEST_F(AnimationTest, ArrowPanelsScrollTheirTextureWithGameTime) {
    struct Row {
        const char* what;
        bool front, backward, toLeft;
        glm::vec2 want;  // offset per second of game time at speed 2, from (0.25, 0.75)
    };
    // With front set the panel scrolls along y and backward flips the sign; otherwise it scrolls
    // along x and ToLeft flips it.
    const Row rows[] = {
        {"up", true, false, false, {0.25f, 2}},
        {"down", true, true, false, {0.25f, -2}},
        {"right", false, false, false, {2, 0.75f}},
        {"left", false, false, true, {-2, 0.75f}},
    };
    for (const Row& r : rows) {
        GameObject& panel = engine.createObject("arrows");
        auto material = std::make_shared<Material>();
        // A start away from zero tells the two axes apart: the still one keeps its value, the
        // scrolling one is overwritten rather than added to.
        material->textureOffset = {0.25f, 0.75f};
        panel.addComponent<MeshRenderer>(MeshBuilder::box(), material);
        auto& scroll = panel.addComponent<ArrowPanelAnimation>();
        scroll.AnimationSpeed = 2;
        scroll.front = r.front;
        scroll.backward = r.backward;
        scroll.ToLeft = r.toLeft;
        seconds(0.5);
        // The offset follows the engine's total fixed time, not the panel's age, so panels made
        // later start further along. At t = 1.5 the "down" panel stands at y = -2 × 1.5 = -3.
        const float t = static_cast<float>(engine.time().fixedTime);
        const glm::vec2 want{r.front ? r.want.x : r.want.x * t, r.front ? r.want.y * t : r.want.y};
        EXPECT_NEAR(material->textureOffset.x, want.x, 1e-3) << r.what;
        EXPECT_NEAR(material->textureOffset.y, want.y, 1e-3) << r.what;
        engine.destroy(panel);
        frames(1);
    }
}

}  // namespace
}  // namespace lr
