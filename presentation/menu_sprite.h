#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <string>

namespace lr {

class GameObject;
class Texture;

/// A named picture for a menu button. The menus read a button's state back from the name of
/// the picture it shows ("Lock", "Unlock1"), so the name travels with the texture: it becomes
/// the name of the button's sprite material.
struct MenuSprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    glm::vec4 colour{1.0f};
};

/// Shows `sprite` on the object's SpriteRenderer (or on its first child that has one). An
/// object without one is logged and left alone.
void putSprite(GameObject& object, const MenuSprite& sprite);
/// The name of the picture the object shows now; empty when it shows none.
std::string spriteName(const GameObject& object);
/// The opacity of the object's picture (1 when it has none).
float spriteAlpha(const GameObject& object);

}  // namespace lr
