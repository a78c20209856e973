#include "race/multi_setup.h"

#include <utility>

#include "game/run_choice.h"
#include "platform/core/engine.h"
#include "presentation/bg_sound_manager.h"
#include "presentation/camera_tap.h"
#include "presentation/menu_objects.h"
#include "race/tarn_multi_manager.h"

namespace lr {

using namespace menu_objects;

const HandlerTableBase* MultiSetup::handlers() const {
    static const HandlerTable<MultiSetup> table({{"callingAdd", &MultiSetup::callingAdd}});
    return &table;
}

void MultiSetup::awake() {
    lobby_ = openAsLobby;
    openAsLobby = false;
    if (!lobby_) goToStoreAlone();
    if (!engine().findObjectOfType<BGSoundManager>())
        BGSoundManager::Instance(engine()).PlayLoop(Menubg);
    animateButtonsIn();
    myWorkIs = "invitations";
    if (TarnMultiManager::mee) TarnMultiManager::mee->hideBusyViaManager();
    if (PopupManager::mee) PopupManager::mee->hideBusy();
    invoke("callingAdd", 2);
}

void MultiSetup::animateButtonsIn() {
    moveTo(engine().find("Popupbg"),
           {.x = 0.0f, .y = 0.54f, .time = 0.4f, .delay = 0.4f, .ease = "easeInOutExpo"});
    const std::pair<const char*, float> buttons[] = {
        {"Singleplaytitle", 1.0f}, {"Singleplayerplay", 1.1f}, {"Multiplayertitle", 1.2f},
        {"Quickrun", 1.3f},        {"Runwith2friends", 1.4f},  {"Runwith4friends", 1.5f},
        {"Invitations", 1.6f},
    };
    for (const auto& [name, delay] : buttons) {
        scaleTo(engine().find(name), {.value = glm::vec3(0.1f, 0.1f, 0),
                                      .time = 0.8f,
                                      .delay = delay,
                                      .ease = "easeInOutElastic"});
    }
    scaleTo(
        engine().find("Close"),
        {.value = glm::vec3(0.1f, 0.1f, 0), .time = 1, .delay = 1.5f, .ease = "easeInOutElastic"});
}

void MultiSetup::goToStoreAlone() {
    RunChoice::Ismultiplayer = false;
    if (TarnMultiManager::mee) {
        TarnMultiManager::mee->goToBoardStore();
    } else {
        log().write("MultiSetup: no match manager; going to the board store directly");
        engine().loadScene(TarnMultiManager::kBoardStoreScene);
    }
}

void MultiSetup::update() {
    const std::string tapped = CameraTap::pressedName(engine(), kTapReach);
    if (tapped == "Close") {
        RunChoice::levelName = "Menu";
        engine().loadScene("Loading");
    } else if (tapped == "Singleplayerplay") {
        goToStoreAlone();
    }
}

}  // namespace lr
