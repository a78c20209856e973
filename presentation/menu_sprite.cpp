/*
 * Stores a button's picture and its name together on one sprite material, so that the name can be
 * read back later as state. The writer and both readers pick the renderer through the same search,
 * which keeps them on the same object.
 */
#include "presentation/menu_sprite.h"

#include "platform/core/engine.h"
#include "platform/render/sprite_renderer.h"

namespace lr {

namespace {

SpriteRenderer* spriteOf(const GameObject& object) {
    if (auto* own = object.getComponent<SpriteRenderer>()) return own;
    // Looks at direct children only, in order; a renderer nested deeper is not found.
    for (Transform* child : object.transform().children()) {
        if (auto* s = child->gameObject().getComponent<SpriteRenderer>()) return s;
    }
    return nullptr;
}

}  // namespace

void putSprite(GameObject& object, const MenuSprite& sprite) {
    SpriteRenderer* renderer = spriteOf(object);
    if (!renderer) {
        object.engine().log().write("putSprite: \"" + object.name() +
                                    "\" has no SpriteRenderer to show \"" + sprite.name + "\"");
        return;
    }
    renderer->setTexture(sprite.texture);
    Material& m = renderer->material();
    // Must be read before the colour is replaced: at opacity 0.3, a sprite colour with alpha 1
    // still ends at 0.3.
    const float alpha = m.colour.a;
    m.name = sprite.name;
    // A fade in progress owns the opacity; the picture brings only its tint.
    m.colour = glm::vec4(glm::vec3(sprite.colour), alpha);
}

std::string spriteName(const GameObject& object) {
    const SpriteRenderer* renderer = spriteOf(object);
    return renderer && renderer->drawMaterial() ? renderer->drawMaterial()->name : std::string();
}

float spriteAlpha(const GameObject& object) {
    const SpriteRenderer* renderer = spriteOf(object);
    return renderer ? renderer->alpha() : 1.0f;
}

}  // namespace lr
