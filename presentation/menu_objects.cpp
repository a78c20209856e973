/*
 * Wraps text, visibility and tween calls on scene objects behind a null check and keeps no state
 * of its own, so callers can pass optional objects unchecked.
 */
#include "presentation/menu_objects.h"

#include "platform/core/game_object.h"
#include "platform/render/text_mesh.h"
#include "platform/tween/tween.h"

namespace lr::menu_objects {

void showText(GameObject* object, const std::string& text) {
    if (!object) return;
    if (auto* mesh = object->getComponentInChildren<TextMesh>(true)) mesh->setText(text);
}

std::string textOf(GameObject* object) {
    if (!object) return {};
    auto* mesh = object->getComponentInChildren<TextMesh>(true);
    // An empty result may mean no object, no TextMesh or a blank text; callers cannot tell which.
    return mesh ? mesh->text() : std::string();
}

void setShown(GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

void moveTo(GameObject* object, const TweenArgs& args) {
    // The tween takes a reference, so the check must come before the dereference.
    if (object) Tween::moveTo(*object, args);
}

void scaleTo(GameObject* object, const TweenArgs& args) {
    if (object) Tween::scaleTo(*object, args);
}

void fadeTo(GameObject* object, const TweenArgs& args) {
    if (object) Tween::fadeTo(*object, args);
}

}  // namespace lr::menu_objects
