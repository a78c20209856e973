#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/engine.h"
#include "platform/input/key.h"
#include "platform/render/image.h"
#include "platform/render/window.h"
#include "platform/ui/gui_rect.h"
#include "tests/platform/render/frame_grabber.h"

namespace lr {

class Input;

struct Screen {
    int width, height;
};

/// The whole game drawn into a hidden window the size of a screen (both shapes run as
/// parameters), on the virtual clock with a real store in a fresh folder. Pictures go to
/// $LR_SHOT_DIR when it is set, so people can look at what the checks saw.
class DrawnGame : public ::testing::TestWithParam<Screen> {
public:
    static std::string screenName(const ::testing::TestParamInfo<Screen>& info);

protected:
    void SetUp() override;
    void TearDown() override;

    /// Registers the content and loads `scene` (the autopilot riding when asked); false,
    /// after failing the test, when no window opens.
    void boot(const std::string& scene, bool autoplay = false);
    void seconds(double s) { engine_->runFor(s); }
    /// Draws one frame and returns its picture, saved as `name` when asked for.
    const Image& shot(const std::string& name);
    Input& input();
    void pressKey(Key key);

    /// Presses and lifts the pointer over the named object, as a finger would.
    void tap(const std::string& name);
    /// Where a world box lands on screen, pixels from the top-left; nothing when any corner
    /// is behind the main camera.
    std::optional<GuiRect> screenBox(const glm::vec3& centre, const glm::vec3& half);

    bool portrait() const { return GetParam().height > GetParam().width; }

    // The window outlives the engine, whose renderer holds GL objects of its context.
    std::unique_ptr<Window> window_;
    std::unique_ptr<Engine> engine_ = std::make_unique<Engine>(5);
    FrameGrabber* grabber_ = nullptr;
    std::filesystem::path dataDir_;
};

::testing::AssertionResult near(Rgba8 a, int r, int g, int b, int tolerance = 40);

}  // namespace lr
