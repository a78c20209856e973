#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "content/menu/menu_layout.h"
#include "platform/render/text_anchor.h"

namespace lr {

class Engine;
class GameObject;
class Image;
class Texture;
struct MenuSprite;

/// The building blocks of the menu screens. Every menu screen shares one rig: the camera
/// stands at z = kCameraZ looking back along -z at the interface plane z = 0, so the 3D
/// riders and boards behind that plane (negative z) stand in depth behind the buttons. Seen
/// from there, world +x runs to the left of the screen; every flat thing is turned to face
/// the camera.
namespace menu_widgets {

constexpr float kCameraZ = 4.0f;
/// The interface plane's half-height and half-width in view at 16:9, the shape the screens
/// are built for; menu_layout says how they fit other shapes.
constexpr float kDesignHalfHeight = 1.46f;
constexpr float kDesignHalfWidth = kDesignHalfHeight * 16.0f / 9.0f;

/// The camera (tagged "MainCamera"), a sun and the sky for a menu screen.
GameObject& buildRig(Engine& engine, const glm::vec4& skyTop, const glm::vec4& skyBottom);

/// A frame pinned to the screen's safe area by `rule`: groups built at their 16:9 design
/// places and pinned to it keep their distance to its anchor on every screen shape.
GameObject& anchorFrame(Engine& engine, const std::string& name,
                        const menu_layout::AnchorRule& rule);
/// Puts `object`, built as a root at its design place, into `frame`; the design place
/// becomes its place in the frame. Returns `object`. A slide of a pinned object moves in the
/// frame's space (a tween with isLocal).
GameObject& pin(GameObject& frame, GameObject& object);

/// An object facing the camera, under `parent` (or a root when null), at `at`.
GameObject& facing(Engine& engine, GameObject* parent, const std::string& name,
                   const glm::vec3& at);

/// 3D text facing the camera.
GameObject& text(Engine& engine, GameObject* parent, const std::string& name,
                 const std::string& words, const glm::vec3& at, float size, const glm::vec4& colour,
                 TextAnchor anchor = TextAnchor::MiddleCenter);

struct ButtonDef {
    std::string name{};   ///< what a tap on it reports
    std::string label{};  ///< text on its face; empty for none
    glm::vec3 at{0.0f};
    glm::vec2 size{1.0f, 0.4f};
    glm::vec4 colour{1.0f};
    float labelSize = 0.18f;
    /// Where the picture sits on the face (x from the left, in button units) and its size;
    /// zero size: no picture.
    glm::vec2 spriteAt{0.0f};
    float spriteSize = 0.0f;
    glm::vec3 scale{1.0f};  ///< its scale at the start (0 for one that grows in)
};
/// A tappable slab with a label, an optional picture and a collider of its size. It pops
/// when pressed.
GameObject& button(Engine& engine, GameObject* parent, const ButtonDef& def);

/// A translucent panel (no collider) behind a group of things.
GameObject& panel(Engine& engine, GameObject* parent, const std::string& name, const glm::vec3& at,
                  const glm::vec2& size, const glm::vec4& colour);

/// The "No Cash" pop-up both menu screens show: a red banner that rests out of view at
/// height `restAt` until it is tweened in; `bannerY` is the banner's height on the pop-up.
GameObject& noCashPopup(Engine& engine, float restAt, float bannerY);

/// A flat picture facing the camera.
GameObject& picture(Engine& engine, GameObject* parent, const std::string& name,
                    const glm::vec3& at, float size, const MenuSprite& sprite);

/// A named picture made from an image, tinted `colour`.
MenuSprite sprite(const std::string& name, const Image& image,
                  const glm::vec4& colour = glm::vec4(1.0f));

}  // namespace menu_widgets
}  // namespace lr
