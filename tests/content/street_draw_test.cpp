#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/track/piece_builder.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "tests/platform/render/gl_fixture.h"

namespace lr {
namespace {

constexpr Rgba8 kSky{255, 0, 255, 255};

// The street alone under a magenta sky, so any sky showing through it cannot be missed.
class StreetDrawTest : public GlFixture {
protected:
    Camera& lookDown(const glm::vec3& from, const glm::vec3& at) {
        GameObject& o = engine_.createObject("Camera");
        o.transform().setPosition(from);
        o.transform().lookAt(at);
        Camera& camera = o.addComponent<Camera>();
        camera.backgroundColour = {1, 0, 1, 1};
        engine_.createObject("Sun").addComponent<Light>();
        return camera;
    }
    const Image& draw(const char* name) {
        const Image& picture = drawFrame();
        if (const char* dir = std::getenv("LR_SHOT_DIR"))
            picture.writePng(std::string(dir) + "/" + name + ".png", engine_.log());
        return picture;
    }
};

// Holes showed the sky with lane dashes floating over them.
TEST_F(StreetDrawTest, AHoleIsADarkPitAndNoLaneDashCrossesIt) {
    constexpr float kHoleZ = 100, kHoleLength = 20;
    PieceBuilder builder(engine_);
    const PieceLayout layout{"hole", {{PieceItemKind::Gap, kMiddle, kHoleZ, kHoleLength}}};
    GameObject& piece = builder.build(layout, "Piece");
    const Camera& camera = lookDown({0, 30, kHoleZ - 30}, {0, 0, kHoleZ + kHoleLength / 2});
    draw("hole");
    for (const float along : {0.2f, 0.5f, 0.8f}) {
        for (const float x : {-2.5f, 0.0f, 2.5f}) {
            const Rgba8 p = pixelAt(camera, {x, -1, kHoleZ + kHoleLength * along});
            EXPECT_GT(channelDistance(p, kSky), 120) << "sky through the hole at " << x;
        }
    }
    // Whichever line borders the holed middle lane, no dash reaches over its rim.
    for (const auto& child : piece.transform().children()) {
        const GameObject& o = child->gameObject();
        if (o.name() != "LaneLine") continue;
        const float z = o.transform().localPosition().z;
        const float half = o.transform().localScale().z / 2;
        EXPECT_TRUE(z + half <= kHoleZ || z - half >= kHoleZ + kHoleLength)
            << "a dash from " << z - half << " to " << z + half;
    }
}

}  // namespace
}  // namespace lr
