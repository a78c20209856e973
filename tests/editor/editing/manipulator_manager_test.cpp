/*
 * Feeds hand-painted frames to the camera pointer and checks where its object moves. A synthetic
 * source stands in for the camera, and the engine is stepped 0.02 s at a time, so smoothing can be
 * checked step by step. The second test gives it a source with no camera present and counts the
 * log lines.
 */
#include "editor/manipulator_manager.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/video/synthetic_frame_source.h"

namespace lr {
namespace {

struct Pointer {
    Engine engine{3};
    ManipulatorManager* manager = nullptr;
    SyntheticFrameSource* camera = nullptr;

    explicit Pointer(bool present) {
        GameObject& o = engine.createObject("WebcamPointer");
        o.setActive(false);  // so the camera is chosen before it wakes
        manager = &o.addComponent<ManipulatorManager>();
        auto source = std::make_unique<SyntheticFrameSource>(present);
        // The raw pointer is taken before ownership moves to the manager; it serves to push frames
        // later and must not outlive the manager's source.
        camera = source.get();
        manager->source = std::move(source);
        o.setActive(true);
    }
    glm::vec3 at() const { return manager->transform().position(); }
};

TEST(ManipulatorManager, FollowsTheLargestRedPatchWithHalfStepSmoothing) {
    Pointer p(true);
    ASSERT_TRUE(p.manager->running());
    VideoFrame frame = p.camera->blank(20, 120, 20);
    const auto paintRed = [&frame](int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                // Rows of 320 pixels, three bytes each, with x1 and y1 exclusive. Pixel (80, 50)
                // starts at byte (50 * 320 + 80) * 3 = 48240. Blue keeps the background's 20.
                std::uint8_t* px =
                    frame.rgb.data() +
                    (static_cast<std::size_t>(y) * 320 + static_cast<std::size_t>(x)) * 3;
                px[0] = 230;
                px[1] = 20;
            }
        }
    };
    // A red 40 x 20 patch, and a smaller one in a corner.
    paintRed(80, 50, 120, 70);
    paintRed(300, 0, 305, 5);
    p.camera->push(frame);
    p.engine.runFor(0.02, 0.02);
    // The patch's centre as a fraction of the 320 x 240 picture, with y turned upwards: x = 199 /
    // 640 = 0.311, y = 1 - 119 / 480 = 0.752. The third part is its share of the area, 40 * 20
    // pixels of 76800.
    const glm::vec3 target{(80 + 119) / 640.0f, 1 - (50 + 69) / 480.0f, 800 / 76800.0f};
    // One step from the origin covers half the distance, so x is about 0.155.
    EXPECT_NEAR(p.at().x, target.x / 2, 1e-5);
    EXPECT_NEAR(p.at().y, target.y / 2, 1e-5);
    EXPECT_NEAR(p.at().z, target.z / 2, 1e-6);
    p.engine.runFor(0.02, 0.02);  // the same picture again: half the rest of the way
    EXPECT_NEAR(p.at().x, target.x * 0.75f, 1e-5);

    // No red in view: the pointer waits where it is.
    const glm::vec3 held = p.at();
    p.camera->push(p.camera->blank(20, 20, 200));
    p.engine.runFor(0.1, 0.02);
    EXPECT_EQ(p.at(), held);
}

TEST(ManipulatorManager, WithoutACameraItSaysSoOnceAndStandsStill) {
    Pointer p(false);
    // About fifty steps, so a message repeated on every frame would be counted many times.
    p.engine.runFor(1.0, 0.02);
    EXPECT_FALSE(p.manager->running());
    int lines = 0;
    for (const std::string& line : p.engine.log().lines())
        lines += line.find("ManipulatorManager: no camera") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(p.at(), glm::vec3(0.0f));
}

}  // namespace
}  // namespace lr
