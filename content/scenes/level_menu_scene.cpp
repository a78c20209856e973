#include "content/scenes/level_menu_scene.h"

#include "content/levels/level_store_setup.h"
#include "content/menu/menu_widgets.h"
#include "content/scenes/level_editor_scene.h"
#include "content/scenes/level_play_scene.h"
#include "content/scenes/menu_scene.h"
#include "levels/menu_page_glidora.h"
#include "levels/tarn_json_list_parser.h"
#include "platform/core/engine.h"

namespace lr {

namespace {

// The menus' evening sky, a little darker so the rows' text stands out against it.
const glm::vec4 kSkyTop{0.08f, 0.07f, 0.22f, 1};
const glm::vec4 kSkyBottom{0.55f, 0.25f, 0.45f, 1};
// The straight course's scene; its button shows once a scene of this name is registered.
constexpr const char* kStraightCourseScene = "StraightCourse";

void buildLevelMenu(Engine& engine) {
    menu_widgets::buildRig(engine, kSkyTop, kSkyBottom);
    ensureLevelParser(engine);
    engine.createObject("TarnJsonListParser").addComponent<TarnJsonListParser>();
    auto& pages = engine.createObject("menuPageGlidora").addComponent<menuPageGlidora>();
    pages.homeScene = kMenuSceneName;
    pages.playScene = kLevelPlaySceneName;
    pages.editorScene = kLevelEditorSceneName;
    pages.straightCourseScene = kStraightCourseScene;
}

}  // namespace

void registerLevelMenuScene(Engine& engine, const ContentConfig& /*config*/) {
    engine.scenes().add({kLevelMenuSceneName, -1, buildLevelMenu});
}

}  // namespace lr
