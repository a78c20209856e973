#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture_builder.h"
#include "tests/platform/render/gl_fixture.h"

namespace lr {
namespace {

class GlRendererTest : public GlFixture {
protected:
    Camera& addCamera(const char* name, float depth, glm::vec4 clear) {
        GameObject& o = engine_.createObject(name);
        Camera& c = o.addComponent<Camera>();
        c.depth = depth;
        c.clearMode = ClearMode::SkyColour;
        c.backgroundColour = clear;
        return c;
    }

    /// An unlit, see-through square filling most of the view, `z` metres ahead.
    void addPane(const char* name, glm::vec3 colour, float z) {
        auto material = std::make_shared<Material>();
        material->colour = glm::vec4(colour, 0.5f);
        material->blend = BlendMode::AlphaBlend;
        material->lit = false;
        material->fog = false;
        material->doubleSided = true;
        GameObject& o = engine_.createObject(name);
        o.transform().setPosition({0, 0, z});
        o.transform().setLocalScale({z, z, 1});
        o.addComponent<MeshRenderer>(MeshBuilder::sharedQuad(), material);
    }

    /// A sphere of its own with a texture of its own, so each counts once on the GPU.
    GameObject& addCheckeredSphere(const char* name, glm::vec3 at) {
        auto material = std::make_shared<Material>();
        material->mainTexture = TextureBuilder::makeTexture(
            TextureBuilder::checker(8, 2, {255, 255, 255, 255}, {0, 0, 0, 255}));
        GameObject& o = engine_.createObject(name);
        o.transform().setPosition(at);
        o.addComponent<MeshRenderer>(MeshBuilder::sphere(), material);
        return o;
    }

    Rgba8 centre() const {
        const Image& image = grabber_->image();
        return image.at(image.width() / 2, image.height() / 2);
    }
};

// Each pane is drawn half over what lies behind it, so the nearer one must come last whatever
// order the panes were made in: red (near) over blue (far) over black.
TEST_F(GlRendererTest, SeeThroughObjectsAreDrawnBackToFront) {
    for (bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "near pane made first" : "far pane made first");
        addCamera("Camera", 0, {0, 0, 0, 1});
        if (nearFirst) addPane("Near", {1, 0, 0}, 4);
        addPane("Far", {0, 0, 1}, 8);
        if (!nearFirst) addPane("Near", {1, 0, 0}, 4);
        drawFrame();
        EXPECT_NEAR(centre().r, 128, 3);
        EXPECT_NEAR(centre().b, 64, 3);
        for (const char* name : {"Camera", "Near", "Far"}) engine_.destroy(*engine_.find(name));
        drawFrame();
    }
}

// A camera of greater depth draws later, over the earlier ones, only inside its viewport.
TEST_F(GlRendererTest, CamerasDrawInDepthOrderInsideTheirViewports) {
    struct Case {
        float leftDepth;
        Rgba8 leftHalf;
    };
    const Rgba8 red{255, 0, 0, 255}, green{0, 255, 0, 255};
    for (const Case& c : {Case{1, green}, Case{-1, red}}) {
        SCOPED_TRACE(c.leftDepth);
        addCamera("Full", 0, {1, 0, 0, 1});
        Camera& left = addCamera("Left", c.leftDepth, {0, 1, 0, 1});
        left.viewport = {0, 0, 0.5f, 1};
        const Image& image = drawFrame();
        EXPECT_EQ(image.at(kWidth / 4, kHeight / 2), c.leftHalf);
        EXPECT_EQ(image.at(kWidth * 3 / 4, kHeight / 2), red);
        engine_.destroy(*engine_.find("Full"));
        engine_.destroy(left.gameObject());
        drawFrame();
    }
}

// An image's first row is its top; texture coordinates start at the bottom-left; an offset
// of half the texture moves its other half into view.
TEST_F(GlRendererTest, TexturesShowTheRightWayUpAndTheirOffsetScrollsThem) {
    addCamera("Camera", 0, {0, 0, 0, 1});
    auto material = std::make_shared<Material>();
    material->lit = false;
    material->fog = false;
    // Red top-left and bottom-right quarters, blue the other two.
    material->mainTexture = TextureBuilder::makeTexture(
        TextureBuilder::checker(8, 2, {255, 0, 0, 255}, {0, 0, 255, 255}), TextureFilter::Nearest);
    GameObject& wall = engine_.createObject("Wall");
    wall.transform().setPosition({0, 0, 2});
    wall.transform().setLocalScale({20, 20, 1});  // past every edge of the view
    wall.addComponent<MeshRenderer>(MeshBuilder::sharedQuad(), material);
    struct Case {
        glm::vec2 offset;
        Rgba8 upperLeft, lowerLeft;
    };
    const Rgba8 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    for (const Case& c :
         {Case{{0, 0}, red, blue}, Case{{0.5f, 0}, blue, red}, Case{{0, 0.5f}, blue, red}}) {
        SCOPED_TRACE(testing::Message() << c.offset.x << ", " << c.offset.y);
        material->textureOffset = c.offset;
        // The quad is 20 m across at 2 m: the view shows the middle of the texture, so sample
        // close to the centre, where the quarters meet.
        const Image& image = drawFrame();
        EXPECT_EQ(image.at(kWidth / 2 - 4, kHeight / 2 - 4), c.upperLeft);
        EXPECT_EQ(image.at(kWidth / 2 - 4, kHeight / 2 + 4), c.lowerLeft);
    }
}

// Faceted meshes are lit with their corners' own normals, other meshes with a face normal
// found per pixel. Both must light a face alike whatever the object's scale does to it: a
// squashed (and then also mirrored) wedge shows its slope and sides the same either way.
TEST_F(GlRendererTest, FaceNormalsFromTheMeshLightAsPerPixelOnesDo) {
    Camera& camera = addCamera("Camera", 0, {0, 0, 0, 1});
    camera.transform().setPosition({3, 4, -5});
    camera.transform().lookAt({0, 0.5f, 0});
    const std::shared_ptr<const Mesh> faceted = MeshBuilder::wedge({2, 1, 2});
    ASSERT_TRUE(faceted->faceted());
    // The same triangles with each corner's normal bent outward from the centre: still on the
    // face's side, so the per-pixel normal is turned the same way, but no longer faceted.
    std::vector<Vertex> bent = faceted->vertices();
    for (Vertex& v : bent) {
        const glm::vec3 out = glm::normalize(v.position - faceted->boundsCentre());
        v.normal = glm::normalize(v.normal + 0.5f * out);
    }
    const auto perPixel = std::make_shared<const Mesh>(bent, faceted->indices());
    ASSERT_FALSE(perPixel->faceted());
    auto material = std::make_shared<Material>();
    material->fog = false;
    material->doubleSided = true;
    for (const glm::vec3 scale : {glm::vec3(1.5f, 2.5f, 0.8f), glm::vec3(-1.5f, 2.5f, 0.8f)}) {
        SCOPED_TRACE(testing::Message()
                     << "scale " << scale.x << ", " << scale.y << ", " << scale.z);
        Image pictures[2];
        for (int i = 0; i < 2; ++i) {
            GameObject& wedge = engine_.createObject("Wedge");
            wedge.transform().setEulerAngles({0, 25, 0});
            wedge.transform().setLocalScale(scale);
            wedge.addComponent<MeshRenderer>(i == 0 ? faceted : perPixel, material);
            pictures[i] = drawFrame();
            engine_.destroy(wedge);
        }
        int lit = 0, worst = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const Rgba8 a = pictures[0].at(x, y), b = pictures[1].at(x, y);
                if (a.r + a.g + a.b > 0) ++lit;
                worst = std::max(worst, channelDistance(a, b));
            }
        }
        EXPECT_GT(lit, kWidth * kHeight / 30);  // the wedge is in the picture
        EXPECT_LE(worst, 2);
    }
}

// The fog is worked out at the corners and blended per pixel, so it must stay exact over one
// long triangle too: a road from behind the camera to past the fog's end is clear up to the
// start, halfway at the middle and all fog beyond the end, by the distance ahead of the camera.
TEST_F(GlRendererTest, FogFollowsTheDistanceAlongOneLongFace) {
    Camera& camera = addCamera("Camera", 0, {0, 0, 0, 1});
    // High enough that a pixel row spans about a metre of road where it is sampled.
    camera.transform().setPosition({0, 40, 0});
    camera.farClip = 2000;
    camera.fog = {true, {1, 0, 0}, 100, 300};
    auto material = std::make_shared<Material>();
    material->lit = false;
    GameObject& road = engine_.createObject("Road");
    road.transform().setPosition({0, 0, 495});
    road.addComponent<MeshRenderer>(MeshBuilder::plane({20, 1010}), material);
    drawFrame();
    struct Case {
        float z;
        glm::vec3 colour;
    };
    for (const Case& c : {Case{80, {1, 1, 1}}, Case{200, {1, 0.5f, 0.5f}}, Case{600, {1, 0, 0}}}) {
        const Rgba8 seen = pixelAt(camera, {0, 0, c.z});
        EXPECT_LE(channelDistance(seen, toRgba8(c.colour)), 6)
            << "at " << c.z << " m: " << int(seen.r) << ", " << int(seen.g) << ", " << int(seen.b);
    }
}

// A scene's meshes and textures leave the GPU a few frames after the next scene loads, not
// seconds later, so going back and forth between scenes does not pile them up; what both
// scenes draw stays.
TEST_F(GlRendererTest, AScenesMeshesAndTexturesLeaveTheGpuWithIt) {
    const auto shared = MeshBuilder::box();
    const auto addBox = [&](Engine& e, std::shared_ptr<const Mesh> mesh, bool textured) {
        auto material = std::make_shared<Material>();
        if (textured) {
            material->mainTexture = TextureBuilder::makeTexture(
                TextureBuilder::checker(8, 2, {255, 255, 255, 255}, {0, 0, 0, 255}));
        }
        GameObject& o = e.createObject("Box");
        o.transform().setPosition({0, 0, 5});
        o.addComponent<MeshRenderer>(std::move(mesh), material);
    };
    engine_.scenes().add({"Busy", 0, [&](Engine& e) {
                              e.createObject("Camera").addComponent<Camera>();
                              addBox(e, shared, false);
                              addBox(e, MeshBuilder::sphere(), true);
                          }});
    engine_.scenes().add({"Bare", 1, [&](Engine& e) {
                              e.createObject("Camera").addComponent<Camera>();
                              addBox(e, shared, false);
                          }});
    engine_.loadScene("Busy");
    for (int i = 0; i < 3; ++i) drawFrame();
    EXPECT_EQ(renderer_->uploadedMeshes(), 2u);
    EXPECT_EQ(renderer_->uploadedTextures(), 1u);
    engine_.loadScene("Bare");
    for (int i = 0; i < 10; ++i) drawFrame();
    EXPECT_EQ(renderer_->uploadedMeshes(), 1u);
    EXPECT_EQ(renderer_->uploadedTextures(), 0u);
}

// Inside one scene a mesh or texture stays on the GPU while something still holds it, however
// long it goes undrawn (a ramp out of view for a minute is not uploaded again when it comes
// back), and leaves soon after its last holder lets go.
TEST_F(GlRendererTest, AMeshAndTextureStayOnTheGpuWhileHeldAndLeaveWhenLetGo) {
    addCamera("Camera", 0, {0, 0, 0, 1});
    GameObject* held = &addCheckeredSphere("Held", {0, 0, 5});
    GameObject* dropped = &addCheckeredSphere("Dropped", {0, 0, 5});
    drawFrame();
    ASSERT_EQ(renderer_->uploadedMeshes(), 2u);
    ASSERT_EQ(renderer_->uploadedTextures(), 2u);
    held->setActive(false);  // out of sight, still in the scene
    engine_.destroy(*dropped);
    // Well past the few seconds an undrawn copy once lasted.
    for (int i = 0; i < 600; ++i) drawFrame();
    EXPECT_EQ(renderer_->uploadedMeshes(), 1u);
    EXPECT_EQ(renderer_->uploadedTextures(), 1u);
}

// What a switched-off or out-of-view mesh renderer would draw is on the GPU within the scene's
// first frames, so its first showing later in a ride uploads nothing.
TEST_F(GlRendererTest, MeshRenderersOffOrOutOfViewAreUploadedAheadOfTheirFirstShowing) {
    addCamera("Camera", 0, {0, 0, 0, 1});
    addCheckeredSphere("Off", {0, 0, 5}).setActive(false);
    addCheckeredSphere("Behind", {0, 0, -5});
    for (int i = 0; i < 5; ++i) drawFrame();
    EXPECT_EQ(renderer_->uploadedMeshes(), 2u);
    EXPECT_EQ(renderer_->uploadedTextures(), 2u);
    EXPECT_EQ(centre(), (Rgba8{0, 0, 0, 255}));  // and nothing of them is drawn
}

// A 3D view drawn below full size is stretched over the whole window: its far corners show
// the camera's clear colour, not what the window held, and the middle the same square as at
// full size.
TEST_F(GlRendererTest, AViewDrawnBelowFullSizeFillsTheWindow) {
    const Rgba8 green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    addCamera("Camera", 0, {0, 1, 0, 1});
    auto material = std::make_shared<Material>();
    material->colour = {0, 0, 1, 1};
    material->lit = false;
    material->fog = false;
    GameObject& square = engine_.createObject("Square");
    square.transform().setPosition({0, 0, 4});
    square.addComponent<MeshRenderer>(MeshBuilder::sharedQuad(), material);
    for (const float scale : {1.0f, 0.7f, 0.5f}) {
        SCOPED_TRACE(scale);
        renderer_->setSceneScale(scale);
        const Image& image = drawFrame();
        for (const glm::ivec2 corner :
             {glm::ivec2(0, 0), glm::ivec2(kWidth - 1, 0), glm::ivec2(0, kHeight - 1),
              glm::ivec2(kWidth - 1, kHeight - 1)}) {
            EXPECT_EQ(image.at(corner.x, corner.y), green) << corner.x << ", " << corner.y;
        }
        EXPECT_EQ(centre(), blue);
    }
}

TEST_F(GlRendererTest, FullscreenQuadBlendsOverTheFinishedFrame) {
    addCamera("Camera", 0, {0, 0, 1, 1});
    // Fades draw after the scene and the interface, before the frame is read back or shown.
    class Fade : public EngineSystem {
    public:
        explicit Fade(RenderSystem& r) : renderer(r) {}
        void interfacePass() override { renderer.drawFullscreenQuad({0, 0, 0, 0.5f}); }
        RenderSystem& renderer;
    };
    engine_.addSystem(std::make_unique<Fade>(*renderer_));
    drawFrame();
    EXPECT_NEAR(centre().b, 128, 2);
    EXPECT_EQ(renderer_->stats().fullscreenQuads, 1);
}

}  // namespace
}  // namespace lr
