/*
 * Registers four small scenes that lead from one part of the game to another. Two have content of
 * their own: a loading screen with a progress bar and the single-ride setup. The other two are
 * relays that hold a SceneRelay aimed at "Menu". The builders run later, on the engine passed to
 * them, so registering creates no objects.
 */
#include "content/scenes/flow_scenes.h"

#include "content/menu/loading_bar.h"
#include "content/menu/menu_music.h"
#include "content/menu/menu_services.h"
#include "content/menu/menu_widgets.h"
#include "content/menu/scene_relay.h"
#include "platform/core/engine.h"
#include "progress/loading.h"
#include "race/multi_setup.h"

namespace lr {

namespace {

namespace w = menu_widgets;

const glm::vec4 kNightTop{0.05f, 0.05f, 0.15f, 1};
const glm::vec4 kNightBottom{0.3f, 0.12f, 0.35f, 1};

void buildLoading(Engine& engine) {
    ensureMenuSystems(engine);
    w::buildRig(engine, kNightTop, kNightBottom);
    w::text(engine, nullptr, "LoadingText", "LOADING", {0, 0.35f, 0}, 0.34f, {1, 1, 1, 1});
    constexpr float kWidth = 2.4f;
    // The backing is 0.08 larger than the fill in both directions, which leaves a rim of 0.04 on
    // each side.
    GameObject& bar = w::panel(engine, nullptr, "LoadingBar", {0, -0.2f, 0}, {kWidth + 0.08f, 0.2f},
                               {0.1f, 0.1f, 0.2f, 0.9f});
    // The small z offset keeps the fill off the backing's plane, where the two would compete for
    // the same depth.
    GameObject& fill =
        w::panel(engine, &bar, "LoadingFill", {0, 0, -0.03f}, {kWidth, 0.12f}, {0.1f, 0.95f, 1, 1});
    auto& shown = bar.addComponent<LoadingBar>();
    shown.fill = fill;
    // This must equal the width the fill was built with, hence the one constant for both.
    shown.fullWidth = kWidth;
    engine.createObject("Loading").addComponent<Loading>();
}

void buildGameMode(Engine& engine) {
    ensureMenuSystems(engine);
    ensureMatchManager(engine);
    w::buildRig(engine, kNightTop, kNightBottom);
    w::text(engine, nullptr, "Singleplaytitle", "SINGLE RIDE", {0, 0.3f, 0}, 0.3f, {1, 1, 1, 1});
    engine.createObject("MultiSetup").addComponent<MultiSetup>().Menubg = menuMusic();
}

// Both callers pass string literals, which last as long as the program, so the pointer stays valid
// in the relay.
void buildRelay(Engine& engine, const char* target) {
    w::buildRig(engine, kNightTop, kNightBottom);
    engine.createObject("Relay").addComponent<SceneRelay>().target = target;
}

}  // namespace

void registerFlowScenes(Engine& engine, const ContentConfig& /*config*/) {
    engine.scenes().add({kLoadingSceneName, -1, [](Engine& e) { buildLoading(e); }});
    engine.scenes().add({kGameModeSceneName, -1, [](Engine& e) { buildGameMode(e); }});
    engine.scenes().add({kMainMenuSceneName, -1, [](Engine& e) { buildRelay(e, "Menu"); }});
    engine.scenes().add({kFadeTargetSceneName, -1, [](Engine& e) { buildRelay(e, "Menu"); }});
}

}  // namespace lr
