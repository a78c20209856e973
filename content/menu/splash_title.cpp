/*
 * Builds the start-up screen from the menus' shared rig, two centred texts and an object that
 * listens for a skip.
 */
#include "content/menu/splash_title.h"

#include "content/menu/menu_widgets.h"
#include "content/menu/splash_skip.h"
#include "platform/core/engine.h"

namespace lr {

void buildSplashTitle(Engine& engine) {
    namespace w = menu_widgets;
    w::buildRig(engine, {0.05f, 0.04f, 0.15f, 1}, {0.55f, 0.15f, 0.45f, 1});
    // No parent and no anchor frame: the texts keep to the middle of the view.
    w::text(engine, nullptr, "SplashTitle", "LANERIDER", {0, 0.15f, 0}, 0.55f,
            {0.15f, 0.95f, 1, 1});
    w::text(engine, nullptr, "SplashHint", "tap to start", {0, -0.45f, 0}, 0.14f, {1, 1, 1, 0.8f});
    engine.createObject("SplashSkip").addComponent<SplashSkip>();
}

}  // namespace lr
