/*
 * Runs a system that saves one frame to a file, and checks when it fires, what it writes and how
 * it reports failure. The taker is added to the engine beside a renderer, then frames are stepped
 * until it is done. done() says the attempt is over and written() that a file came of it, so a
 * failed shot is done but not written. The GL tests compare pixels; the headless one needs no
 * display.
 */
#include "platform/render/screenshot_taker.h"

#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "content/scenes/render_test_scene.h"
#include "platform/core/engine.h"
#include "platform/render/null_renderer.h"
#include "tests/platform/render/gl_fixture.h"

namespace lr {
namespace {

class ScreenshotTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Process id and test name keep the folders of parallel runs apart, and TearDown can
        // delete the whole folder without touching another test's files.
        dir_ = std::filesystem::temp_directory_path() /
               ("lanerider-shot-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        registerRenderTestScene(engine_.scenes());
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // The engine owns the taker, so the reference is good for as long as the engine lives.
    ScreenshotTaker& addTaker(const std::filesystem::path& file, double at) {
        return engine_.addSystem(std::make_unique<ScreenshotTaker>(engine_, *renderer_, file, at));
    }

    std::filesystem::path dir_;
};

TEST_F(ScreenshotTest, WritesTheFirstSettledFrameAtOrAfterItsTimeAsAPng) {
    const std::filesystem::path file = dir_ / "scene.png";
    ScreenshotTaker& taker = addTaker(file, 0.5);
    engine_.loadScene(kRenderTestSceneName);
    while (!taker.done() && engine_.time().time < 5) drawFrame();
    ASSERT_TRUE(taker.written()) << engine_.log().lines().back();
    EXPECT_GE(engine_.time().time, 0.5);
    // The upper bound catches a taker that fires late: the scene settled long before 0.5 s, so
    // nothing but the clock should hold the shot back.
    EXPECT_LT(engine_.time().time, 0.5 + 2 * Engine::kVirtualFrame);

    int w = 0, h = 0, channels = 0;
    // The final 4 asks for four channels whatever the file holds, which fixes the stride used
    // below; `channels` reports the file's own count.
    stbi_uc* png = stbi_load(file.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(png, nullptr);
    // Frees the pixels on every way out, including an ASSERT that returns early.
    std::unique_ptr<stbi_uc, void (*)(void*)> owned(png, stbi_image_free);
    ASSERT_EQ(w, kWidth);
    ASSERT_EQ(h, kHeight);
    // The file holds the frame as drawn: same pixels, top row first.
    const Image& drawn = taker.image();
    for (const glm::ivec2 p : {glm::ivec2(0, 0), glm::ivec2(kWidth / 2, kHeight / 2),
                               glm::ivec2(kWidth - 1, kHeight - 1)}) {
        // Rows follow one another without padding, four bytes a pixel: in an image 100 wide, (3,
        // 2) starts at byte (2 * 100 + 3) * 4 = 812.
        const stbi_uc* px = png + (p.y * w + p.x) * 4;
        EXPECT_EQ((Rgba8{px[0], px[1], px[2], px[3]}), drawn.at(p.x, p.y));
    }
    // Sky on top, road at the bottom: the picture is not upside down.
    const Rgba8 top = drawn.at(kWidth / 2, 2), bottom = drawn.at(kWidth / 2, kHeight - 3);
    EXPECT_GT(top.b, top.r);
    EXPECT_LT(bottom.b, 100);
}

// At time 0 the scene is not built yet: the shot waits until it has been drawn.
TEST_F(ScreenshotTest, ShotAtTimeZeroWaitsForTheSceneToBeDrawn) {
    ScreenshotTaker& taker = addTaker(dir_ / "first.png", 0);
    engine_.loadScene(kRenderTestSceneName);
    // The shot must hold off for exactly kSettleFrames frames and come with the next. Checking
    // done() after each one also catches a shot that is taken early and fails.
    for (int i = 0; i < ScreenshotTaker::kSettleFrames; ++i) {
        drawFrame();
        EXPECT_FALSE(taker.done()) << "frame " << i;
    }
    drawFrame();
    ASSERT_TRUE(taker.written());
    // Both hold the frame just drawn, so an equal middle pixel shows the taker kept this frame and
    // not an earlier one.
    EXPECT_EQ(taker.image().at(kWidth / 2, kHeight / 2),
              grabber_->image().at(kWidth / 2, kHeight / 2));
}

TEST_F(ScreenshotTest, UnwritableFileIsALogLineAndTheGameRunsOn) {
    // The parent folder does not exist, so the file cannot be opened. The last check makes sure
    // the taker did not create it.
    ScreenshotTaker& taker = addTaker(dir_ / "no-such-folder" / "shot.png", 0);
    engine_.loadScene(kRenderTestSceneName);
    engine_.runFor(0.2);
    EXPECT_TRUE(taker.done());
    EXPECT_FALSE(taker.written());
    EXPECT_TRUE(engine_.log().contains("could not write"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "no-such-folder"));
}

// Uses a bare engine instead of the GL fixture, so it also runs where no display exists. A time of
// 0 makes the shot due at once, and 0.2 s leaves frames enough for it to settle and give up.
TEST(ScreenshotHeadless, NullRendererHasNoPixelsAndSaysSo) {
    Engine engine;
    auto& renderer = engine.addSystem(std::make_unique<NullRenderer>(engine));
    const auto file = std::filesystem::temp_directory_path() / "lanerider-headless-shot.png";
    auto& taker = engine.addSystem(std::make_unique<ScreenshotTaker>(engine, renderer, file, 0.0));
    registerRenderTestScene(engine.scenes());
    engine.loadScene(kRenderTestSceneName);
    engine.runFor(0.2);
    EXPECT_TRUE(taker.done());
    EXPECT_FALSE(taker.written());
    EXPECT_TRUE(engine.log().contains("headless runs draw no pixels"));
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace lr
