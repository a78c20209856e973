#pragma once

#include <string>

#include "platform/tween/tween_args.h"

namespace lr {

class GameObject;

/// Small steps the menus take on scene objects that the scene may leave out: each does
/// nothing for a null object, so a scene without a decoration still runs.
namespace menu_objects {

/// Writes the object's TextMesh.
void showText(GameObject* object, const std::string& text);
/// The text of the object's TextMesh; empty without one.
std::string textOf(GameObject* object);
void setShown(GameObject* object, bool shown);
void moveTo(GameObject* object, const TweenArgs& args);
void scaleTo(GameObject* object, const TweenArgs& args);
void fadeTo(GameObject* object, const TweenArgs& args);

}  // namespace menu_objects
}  // namespace lr
