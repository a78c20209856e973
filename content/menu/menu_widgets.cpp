/*
 * Builds the menu screens' objects from a few shared parts. Almost everything goes through
 * facing(), which places an object and, for a root, turns it towards the camera; text, buttons,
 * panels and pictures then add their drawing components to what it returns. A group meant to hold
 * its place on other screen shapes is built as a root first and handed to pin() with a frame from
 * anchorFrame() afterwards. In local space -z points at the camera, so whatever lies on a surface
 * gets a negative z.
 */
#include "content/menu/menu_widgets.h"

#include "content/menu/menu_anchor.h"
#include "content/menu/menu_camera_fit.h"
#include "content/menu/menu_key_focus.h"
#include "content/menu/rest_hider.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/render/texture_builder.h"
#include "presentation/hover_effect.h"
#include "presentation/menu_sprite.h"
#include "presentation/on_mouse_down_effect.h"
#include "presentation/pointer_hover.h"

namespace lr::menu_widgets {

namespace {

// Faces the camera, which looks back along -z.
constexpr glm::vec3 kFacingCamera{0, 180, 0};
// A button's face stands this far in front of its slab, towards the camera.
constexpr float kFaceLift = 0.051f;

// A button under the mouse darkens a shade, the way desktop buttons answer a pointer; at rest
// it shows its own colour (the white texture changes nothing).
void answerHover(GameObject& button) {
    // Static, so all buttons share these two textures instead of making a pair each.
    static const std::shared_ptr<const Texture> rest =
        TextureBuilder::makeTexture(Image(4, 4, {255, 255, 255, 255}));
    static const std::shared_ptr<const Texture> over =
        TextureBuilder::makeTexture(Image(4, 4, {205, 205, 205, 255}));
    auto& hover = button.addComponent<HoverEffect>();
    hover.NormalTexxture = rest;
    hover.HoverTexture = over;
}

// Makes a new material on each call, so changing one object's colour or blend mode, as panel()
// does, leaves the others alone.
std::shared_ptr<Material> blended(const glm::vec4& colour, const char* name, bool lit) {
    auto m = std::make_shared<Material>();
    m->name = name;
    m->colour = colour;
    m->blend = BlendMode::AlphaBlend;
    m->lit = lit;
    m->fog = false;
    return m;
}

}  // namespace

GameObject& buildRig(Engine& engine, const glm::vec4& skyTop, const glm::vec4& skyBottom) {
    GameObject& cameraObject = engine.createObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setPosition({0, 0, kCameraZ});
    cameraObject.transform().setEulerAngles(kFacingCamera);
    Camera& camera = cameraObject.addComponent<Camera>();
    camera.clearMode = ClearMode::SkyGradient;
    camera.skyTop = skyTop;
    camera.skyBottom = skyBottom;
    camera.nearClip = 0.1f;
    camera.farClip = 200;
    cameraObject.addComponent<AudioListener>();
    auto& fit = cameraObject.addComponent<MenuCameraFit>();
    // The interface plane is at z = 0, so the camera's z is also its distance to that plane; the
    // two must change together.
    fit.distance = kCameraZ;
    // Every menu screen can be driven from a keyboard.
    engine.createObject("MenuKeyFocus").addComponent<MenuKeyFocus>();
    engine.createObject("PointerHover").addComponent<PointerHover>();

    GameObject& sun = engine.createObject("Sun");
    // From above the camera's right shoulder, so riders and boards show a lit front.
    sun.transform().setEulerAngles({40, 200, 0});
    Light& light = sun.addComponent<Light>();
    light.colour = {1.0f, 0.95f, 0.88f};
    light.intensity = 0.75f;
    light.ambient = {0.5f, 0.48f, 0.58f};
    return cameraObject;
}

GameObject& anchorFrame(Engine& engine, const std::string& name,
                        const menu_layout::AnchorRule& rule) {
    GameObject& frame = engine.createObject(name);
    frame.addComponent<MenuAnchor>().rule = rule;
    return frame;
}

GameObject& pin(GameObject& frame, GameObject& object) {
    // Passing false keeps the local position, turn and scale the object was built with and
    // measures them from the frame. The object must have been built without a parent, or facing()
    // would not have turned it to the camera.
    object.transform().setParent(&frame.transform(), false);
    return object;
}

GameObject& facing(Engine& engine, GameObject* parent, const std::string& name,
                   const glm::vec3& at) {
    GameObject& o = engine.createObject(name);
    if (parent) o.transform().setParent(&parent->transform(), false);
    o.transform().setLocalPosition(at);
    // Only a root gets the half turn. A child inherits it from its parent, and a second one would
    // turn it to face away again.
    if (!parent) o.transform().setLocalEulerAngles(kFacingCamera);
    return o;
}

GameObject& text(Engine& engine, GameObject* parent, const std::string& name,
                 const std::string& words, const glm::vec3& at, float size, const glm::vec4& colour,
                 TextAnchor anchor) {
    GameObject& o = facing(engine, parent, name, at);
    auto& mesh = o.addComponent<TextMesh>();
    mesh.setFontStyle(FontStyle::Bold);
    mesh.setCharacterSize(size);
    mesh.setAnchor(anchor);
    mesh.setAlignment(TextAlignment::Center);
    mesh.setColour(colour);
    mesh.setText(words);
    mesh.material().fog = false;
    // A button's label and picture lie at the same depth, so depth cannot order them; text gets a
    // higher offset than the 15 used for pictures.
    mesh.material().sortOffset = 20;
    return o;
}

GameObject& button(Engine& engine, GameObject* parent, const ButtonDef& def) {
    GameObject& root = facing(engine, parent, def.name, def.at);
    // Face and label are children of the root, so a button that starts at scale 0 grows in with
    // all its parts.
    root.transform().setLocalScale(def.scale);
    auto slab = MeshBuilder::roundedBox({def.size.x, def.size.y, 0.1f}, 0.04f);
    root.addComponent<MeshRenderer>(slab, blended(def.colour, "button", true));
    // The same size as the slab, so the area that takes a tap is the area seen; both shrink and
    // grow with the root's scale.
    root.addComponent<BoxCollider>().setSize({def.size.x, def.size.y, 0.1f});
    root.addComponent<OnMouseDownEffect>();
    answerHover(root);
    // With a picture beside it the label moves right by half the picture's size, so a 0.3 picture
    // shifts it by 0.15. A label on its own stays centred.
    const float labelShift = def.spriteSize > 0 && !def.label.empty() ? def.spriteSize * 0.5f : 0;
    if (def.spriteSize > 0) {
        // The slab is 0.1 thick and centred on the root, so its front is at -0.05; at -0.051 the
        // picture clears it by 0.001 and does not flicker against it. The sprite itself is not set
        // here: the caller puts one on the child named "face".
        GameObject& face =
            facing(engine, &root, "face", {def.spriteAt.x, def.spriteAt.y, -kFaceLift});
        auto& s = face.addComponent<SpriteRenderer>();
        s.size = {def.spriteSize, def.spriteSize};
        s.material().fog = false;
        s.material().sortOffset = 15;
    }
    if (!def.label.empty()) {
        text(engine, &root, "label", def.label, {labelShift, -0.01f, -kFaceLift}, def.labelSize,
             {1, 1, 1, 1});
    }
    return root;
}

GameObject& panel(Engine& engine, GameObject* parent, const std::string& name, const glm::vec3& at,
                  const glm::vec2& size, const glm::vec4& colour) {
    GameObject& o = facing(engine, parent, name, at);
    // The slab is centred on `at` and 0.04 thick, so its front is at local z -0.02. Things placed
    // on a panel need a z below that to be seen.
    auto slab = MeshBuilder::roundedBox({size.x, size.y, 0.04f}, 0.06f);
    auto material = blended(colour, "panel", false);
    // A solid panel hides what stands behind it, text and pictures too, which only depth
    // written by an opaque surface can do.
    if (colour.a >= 1.0f) material->blend = BlendMode::Opaque;
    o.addComponent<MeshRenderer>(slab, material);
    return o;
}

GameObject& picture(Engine& engine, GameObject* parent, const std::string& name,
                    const glm::vec3& at, float size, const MenuSprite& sprite) {
    GameObject& o = facing(engine, parent, name, at);
    auto& s = o.addComponent<SpriteRenderer>();
    s.size = {size, size};
    s.material().fog = false;
    s.material().sortOffset = 15;
    // Goes through putSprite() so the object takes the sprite's name and tint along with its
    // texture.
    putSprite(o, sprite);
    return o;
}

MenuSprite sprite(const std::string& name, const Image& image, const glm::vec4& colour) {
    // Clamping keeps linear filtering from blending in pixels of the opposite edge along the
    // picture's border.
    return {name, TextureBuilder::makeTexture(image, TextureFilter::Linear, TextureWrap::Clamp),
            colour};
}

GameObject& noCashPopup(Engine& engine, float restAt, float bannerY) {
    // A root, so `restAt` is a height in the world; z 0.7 brings it in front of the interface
    // plane, nearer the camera.
    GameObject& popup = facing(engine, nullptr, "No Cash", {0, restAt, 0.7f});
    // Solid, so the name plate's words it comes to rest over do not show through it.
    panel(engine, &popup, "noCashPanel", {0, bannerY, 0.02f}, {2.2f, 0.36f},
          {0.85f, 0.15f, 0.2f, 1});
    // The banner's centre is at 0.02 and its front at 0, so the words at -0.02 stand just in front
    // of it.
    text(engine, &popup, "noCashText", "NOT ENOUGH COINS", {0, bannerY, -0.02f}, 0.17f,
         {1, 1, 1, 1});
    // Must be the same height the pop-up is placed at and slides back to, or the banner would stay
    // visible at rest. RestHider's default axis, 1, is already the vertical one.
    popup.addComponent<RestHider>().restAt = restAt;
    return popup;
}

}  // namespace lr::menu_widgets
