/*
 * Builds a fixed picture that exercises the renderer and one interface button. The scene registry
 * calls buildRenderTest, which places the camera, light and objects under the names from the
 * header so that tests can find them. The button component looks up the title by name when it
 * starts, then rewrites its text at each press, which makes input visible in the rendered image.
 * The button's rectangle comes from a public function, so a test can work out where to press from
 * the same numbers that draw it.
 */
#include "content/scenes/render_test_scene.h"

#include "content/art/palette.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/render/texture_builder.h"
#include "platform/ui/gui.h"

namespace lr {

namespace {

/// Retitles the scene with the number of presses, so a press shows in the picture.
class PressCountButton : public Component {
public:
    // If the title is missing, title_ stays null and presses are still counted, just not shown.
    void start() override {
        if (GameObject* title = engine().find(kRenderTestText)) {
            title_ = title->getComponent<TextMesh>();
        }
    }
    void onGui() override {
        // Worked out anew on each call, so the button follows a change of screen size.
        const GuiRect rect = renderTestButtonRect(Gui::screenWidth(), Gui::screenHeight());
        GuiStyle style = GuiStyle::button();
        // The label scales with the button: on a screen 720 high the button is 72 high and the
        // font size is 32, cut down from 32.4.
        style.fontSize = static_cast<int>(rect.height * 0.45f);
        if (!Gui::button(rect, kRenderTestButtonLabel, style)) return;
        ++presses_;
        // The count goes up first, so the first press shows "PRESSED 1", the text
        // kRenderTestPressedTitle promises. Changing the wording here means changing that constant
        // too.
        if (title_) title_->setText("PRESSED " + std::to_string(presses_));
    }
    std::string typeName() const override { return "PressCountButton"; }

private:
    // Not owned; the title object holds the component.
    TextMesh* title_ = nullptr;
    int presses_ = 0;
};

void buildRenderTest(Engine& engine) {
    GameObject& cameraObject = engine.createObject(kRenderTestCamera);
    cameraObject.transform().setPosition({0, 1.6f, -6});
    // Aimed after it is placed, because the direction depends on the camera's position.
    cameraObject.transform().lookAt({0, 1.2f, 0});
    Camera& camera = cameraObject.addComponent<Camera>();
    camera.clearMode = ClearMode::SkyGradient;
    camera.skyTop = {0.18f, 0.22f, 0.45f, 1};
    camera.skyBottom = {0.95f, 0.62f, 0.45f, 1};
    camera.fog = {true, {0.80f, 0.60f, 0.55f}, 12, 60};
    camera.fieldOfView = 55;

    GameObject& sun = engine.createObject("Sun");
    sun.transform().setEulerAngles({50, 30, 0});
    sun.addComponent<Light>();

    // Asphalt with a little grain, tiled so the grain stays fine.
    GameObject& ground = engine.createObject("Ground");
    // Over a plane of 12 by 40 the texture repeats 6 by 20 times, so one tile covers 2 by 2 units
    // and the grain stays square.
    auto& road = ground.addComponent<MeshRenderer>(MeshBuilder::plane({12, 40}, {6, 20}),
                                                   Palette::material(PaletteColour::Asphalt));
    road.material().mainTexture =
        TextureBuilder::makeTexture(TextureBuilder::noise(64, 7, {235, 235, 235, 255}, 30, 4));
    // With a length of 40, the road runs from z = -6, right under the camera, to z = 34.
    ground.transform().setPosition({0, 0, 14});

    GameObject& box = engine.createObject(kRenderTestBox);
    box.setLayer(kRenderTestBoxLayer);
    box.transform().setPosition({0, 1.2f, 0});
    box.addComponent<MeshRenderer>(MeshBuilder::roundedBox({1.6f, 1.6f, 1.6f}, 0.12f),
                                   Palette::material(PaletteColour::Brick));

    GameObject& title = engine.createObject(kRenderTestText);
    // The box's top is at y = 2.0, so the title floats clear above it.
    title.transform().setPosition({0, 2.75f, 0});
    auto& text = title.addComponent<TextMesh>();
    text.setText("LANERIDER");
    text.setFontStyle(FontStyle::Bold);
    text.setCharacterSize(0.7f);
    text.setAnchor(TextAnchor::MiddleCenter);
    text.setColour(Palette::colour(PaletteColour::NeonCyan));

    GameObject& star = engine.createObject(kRenderTestSprite);
    star.transform().setPosition({-2.4f, 1.2f, 0});
    star.addComponent<SpriteRenderer>(
        TextureBuilder::makeTexture(TextureBuilder::icon(IconShape::Star, 128, {255, 220, 40, 255}),
                                    TextureFilter::Linear, TextureWrap::Clamp),
        glm::vec2(1.2f, 1.2f));

    // In front of the sky, so a test can compare it with the sky behind it.
    GameObject& glass = engine.createObject(kRenderTestGlass);
    glass.transform().setPosition({2.4f, 1.4f, 0});
    glass.addComponent<MeshRenderer>(MeshBuilder::box({1.2f, 1.2f, 0.2f}),
                                     Palette::material(PaletteColour::Glass));

    // Coins down both sides of the road, clear of the box: one mesh, one material, one
    // instanced draw.
    auto coinMesh = MeshBuilder::cylinder(0.35f, 0.08f, 20);
    // Even numbers go left and odd ones right, and the whole-number division i / 2 gives both
    // coins of a pair the same z. Coins 0 and 1 stand at z = 3, coins 10 and 11 at 3 + 5 * 2.5 =
    // 15.5.
    for (int i = 0; i < kRenderTestCoins; ++i) {
        GameObject& coin = engine.createObject("Coin");
        const float side = i % 2 == 0 ? -3.2f : 3.2f;
        coin.transform().setPosition({side, 0.45f, 3.0f + static_cast<float>(i / 2) * 2.5f});
        // Tips the flat cylinder onto its edge so that its round face looks along the road at the
        // camera.
        coin.transform().setEulerAngles({90, 0, 0});
        coin.addComponent<MeshRenderer>(coinMesh, Palette::material(PaletteColour::CoinGold));
    }

    engine.createObject(kRenderTestButton).addComponent<PressCountButton>();
}

}  // namespace

GuiRect renderTestButtonRect(int screenWidth, int screenHeight) {
    // A fifth of the width, wide enough for a thumb on a phone; clear of the road's coins.
    const float width = static_cast<float>(screenWidth) * 0.2f;
    // On a 1280 by 720 screen the button is 256 by 72 with its left edge at 512. Its top is at 720
    // - 115.2 = 604.8, which leaves 0.6 of its height, 43.2 pixels, free below it.
    const float height = static_cast<float>(screenHeight) * 0.1f;
    return {(static_cast<float>(screenWidth) - width) * 0.5f,
            static_cast<float>(screenHeight) - height * 1.6f, width, height};
}

void registerRenderTestScene(SceneRegistry& scenes) {
    scenes.add({kRenderTestSceneName, -1, buildRenderTest});
}

}  // namespace lr
