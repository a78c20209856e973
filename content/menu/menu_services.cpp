#include "content/menu/menu_services.h"

#include <memory>

#include "content/menu/desktop_url_opener.h"
#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/services/ad_service.h"
#include "platform/tween/tween_system.h"
#include "progress/popup_manager.h"
#include "race/tarn_multi_manager.h"

namespace lr {

void ensureMenuSystems(Engine& engine) {
    if (!engine.system<PhysicsWorld>()) engine.addSystem(std::make_unique<PhysicsWorld>(engine));
    if (!engine.system<TweenSystem>()) engine.addSystem(std::make_unique<TweenSystem>(engine));
    if (!engine.system<AdService>()) engine.addSystem(std::make_unique<AdService>());
    ensureUrlOpener(engine);
}

void ensureMatchManager(Engine& engine) {
    if (TarnMultiManager::mee) return;
    GameObject& managers = engine.createObject("TarnMultiManager");
    engine.dontDestroyOnLoad(managers);
    managers.addComponent<TarnMultiManager>();
    auto& popups = managers.addComponent<PopupManager>();
    // The race pop-ups hang under the managers, hidden until a race flow opens one.
    for (auto [slot, name] : {std::pair{&popups.joiningRoom, "joiningRoom"},
                              {&popups.blurBoard, "popupBlur"},
                              {&popups.timerPop, "timerPop"},
                              {&popups.synicingplayerPop, "synicingplayerPop"},
                              {&popups.connectionFailPop, "connectionFailPop"},
                              {&popups.loadingscreen, "loadingscreen"},
                              {&popups.waitingPop, "waitingPop"},
                              {&popups.waitingPopClose, "waitingPopClose"}}) {
        GameObject& pop = engine.createObject(name);
        pop.transform().setParent(&managers.transform(), false);
        pop.setActive(false);
        *slot = pop;
    }
}

}  // namespace lr
