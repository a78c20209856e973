/*
 * Stages a page's opening with tweens issued once in awake(), then eases the main camera in
 * lateUpdate(). awake() records the camera's position as its target, so a camera moved later is
 * drawn back there.
 */
#include "progress/menu_page.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "presentation/camera_tap.h"
#include "presentation/menu_objects.h"

namespace lr {

using namespace menu_objects;

void MenuPage::awake() {
    fadeTo(whitescreen.get(), {.alpha = 0, .time = 0.5f, .delay = 0.5f});
    moveTo(whitescreen.get(), {.x = -3.0f, .time = 0});
    GameObject* title = engine().find("Title");
    fadeTo(title, {.alpha = 0, .time = 0});
    fadeTo(title, {.alpha = 1, .time = 1, .delay = 1});
    for (const char* page : {"CharSelectionpage", "SettingsPage", "StorePage"})
        moveTo(engine().find(page), {.x = -3.0f, .time = 0});
    if (Camera* camera = CameraTap::mainCamera(engine())) {
        startCameraPosition_ = camera->transform().position();
        wantedCameraPosition_ = startCameraPosition_;
    }
}

void MenuPage::lateUpdate() {
    Camera* camera = CameraTap::mainCamera(engine());
    if (!camera) return;
    Transform& t = camera->transform();
    // At 60 frames a second this covers about 3 % of the remaining distance per frame; the cap at
    // 1 stops a frame longer than half a second from overshooting.
    const float share = std::min(2 * time().deltaTime, 1.0f);
    t.setPosition(t.position() + (wantedCameraPosition_ - t.position()) * share);
}

}  // namespace lr
