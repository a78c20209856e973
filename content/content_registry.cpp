/*
 * Gathers the registration of the game's scenes and prefabs into one call, so the program's
 * start-up needs to know only this function and not the separate scene headers.
 */
#include "content/content_registry.h"

#include "content/pieces/piece_prefabs.h"
#include "content/scenes/flow_scenes.h"
#include "content/scenes/level_editor_scene.h"
#include "content/scenes/level_menu_scene.h"
#include "content/scenes/level_play_scene.h"
#include "content/scenes/menu_scene.h"
#include "content/scenes/race_scene.h"
#include "content/scenes/render_test_scene.h"
#include "content/scenes/run_scene.h"
#include "content/scenes/splash_scene.h"
#include "content/scenes/straight_course_scene.h"
#include "content/scenes/upgrade_scene.h"
#include "platform/core/engine.h"

namespace lr {

// Nothing here finds scenes by itself: a new one needs its header included above and its own call
// below. Most registrars get the whole engine, while the splash, render-test and piece registrars
// get just the registry they fill.
void registerContent(Engine& engine, const ContentConfig& config) {
    registerSplashScene(engine.scenes(), config);
    registerRenderTestScene(engine.scenes());
    registerRunScene(engine, config);
    registerMenuScene(engine, config);
    registerFlowScenes(engine, config);
    registerUpgradeScene(engine, config);
    registerLevelEditorScene(engine, config);
    registerPiecePrefabs(engine.prefabs());
    registerLevelPlayScene(engine, config);
    registerStraightCourseScene(engine, config);
    registerLevelMenuScene(engine, config);
    registerRaceScene(engine, config);
}

}  // namespace lr
