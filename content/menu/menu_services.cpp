/*
 * Makes sure the services and long-lived objects behind the menu screens exist, adding only what
 * is not there yet. The match managers share one object that outlives scene loads, and the race
 * pop-ups are its children, so they live as long as it does.
 */
#include "content/menu/menu_services.h"

#include "content/game_systems.h"
#include "content/menu/desktop_share_sheet.h"
#include "content/menu/desktop_url_opener.h"
#include "platform/core/engine.h"
#include "race/gpgs_multiplayer_event_listener.h"
#include "race/popup_manager.h"
#include "race/race_room_flow.h"
#include "race/tarn_multi_manager.h"

namespace lr {

void ensureMenuSystems(Engine& engine) {
    ensureGameSystems(engine);
    ensureUrlOpener(engine);
    ensureShareSheet(engine);
}

void ensureMatchManager(Engine& engine) {
    // The static pointer tells that the managers already stand; without this test a second call
    // would build another set of managers and pop-ups.
    if (TarnMultiManager::mee) return;
    GameObject& managers = engine.createObject("TarnMultiManager");
    engine.dontDestroyOnLoad(managers);
    managers.addComponent<TarnMultiManager>();
    managers.addComponent<GPGSMultiplayerEventListener>();
    managers.addComponent<RaceRoomFlow>();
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
        // Each pass makes one object and stores it in the PopupManager's slot paired with its
        // name, so blurBoard gets the object named "popupBlur".
        GameObject& pop = engine.createObject(name);
        pop.transform().setParent(&managers.transform(), false);
        pop.setActive(false);
        *slot = pop;
        // The interface pass draws the pop-ups; this is what the countdown's fades fade.
        pop.addComponent<PopupAlpha>();
    }
}

}  // namespace lr
