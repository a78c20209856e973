#include "content/menu/scene_button.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "presentation/auto_fade.h"
#include "presentation/camera_tap.h"

namespace lr {

namespace {
// As far as the menus' camera sees the interface plane and the riders behind it.
constexpr float kTapReach = 100;
}  // namespace

void SceneButton::update() {
    if (transform().lossyScale().x < 0.5f) return;
    if (CameraTap::pressedName(engine(), kTapReach) == gameObject().name())
        AutoFade::fadeToScene(engine(), scene);
}

}  // namespace lr
