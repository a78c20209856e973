/*
 * Plays the program unattended by injecting pointer events, so screens react as they would to a
 * finger. A tap spans several updates: the press sets releasePending_, the next update releases
 * and sets liftPending_, and the one after moves the pointer away. Otherwise update() notes scene
 * changes, ends the ride once its time is up and, when the screen has settled, presses an
 * interface button or else the scene object nextTarget() names.
 */
#include "content/menu/menu_autopilot.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/interface_system.h"
#include "presentation/camera_tap.h"
#include "progress/dont_destroy.h"
#include "progress/menu_new.h"
#include "runner/autopilot.h"
#include "runner/leveltarget.h"
#include "runner/missionselection.h"
#include "runner/missiontarget.h"

namespace lr {
namespace {

// A demo that let go in the middle of a distance mission would never show one completed.
bool distanceMissionRiding() {
    // False without a mission object, with another type on show or once the distance mission is
    // done, so the ride then ends at the shorter limit. Types count from 1, hence the - 1 into
    // Doneflags.
    const Missiontarget* missions = Missiontarget::Mee;
    return missions && missions->Showntype == Missionselection::kDistance &&
           missions->Doneflags[Missionselection::kDistance - 1] == 0;
}

}  // namespace

void MenuAutopilot::update() {
    Input* input = engine().system<Input>();
    if (!input) return;
    const double now = time().unscaledTime;
    if (releasePending_) {
        input->injectPointerUp(input->pointerPosition());
        releasePending_ = false;
        liftPending_ = true;
        // Leaving here keeps the release and the lift in separate updates.
        return;
    }
    if (liftPending_) {
        // The finger leaves the glass, as on a phone: no pointer stays over the screen to
        // hover whatever the next screen puts there.
        input->injectPointerMove(kOffTheScreen);
        liftPending_ = false;
    }
    if (engine().activeScene() != scene_) {
        scene_ = engine().activeScene();
        sceneSince_ = now;
        // The ride is timed in game seconds and the settling in unscaled ones, so both starts are
        // kept.
        sceneGameSince_ = time().time;
        letGo_ = false;
    }
    letGoAfterTheRide();
    // Both waits must pass, 2.5 s after the scene change and 2.5 s after the last tap. lastTapAt_
    // starts at -1e9, so the first tap waits for the scene alone.
    if (now - sceneSince_ < kSettleSeconds || now - lastTapAt_ < kSettleSeconds) return;
    if (tappedInterfaceButton()) {
        lastTapAt_ = now;
        return;
    }
    const std::string target = nextTarget();
    if (target.empty()) return;
    if (const GameObject* object = engine().find(target); object && tap(*object)) {
        lastTapAt_ = now;
        log().write("MenuAutopilot: tapped \"" + target + "\" in " + scene_);
    }
}

void MenuAutopilot::letGoAfterTheRide() {
    // Once a scene: the search walks every object, and a run holds thousands.
    if (letGo_) return;
    const double riding = time().time - sceneGameSince_;
    if (riding < kRideSeconds) return;
    // With a distance mission unfinished, 60 s rides on and 80 s lets go.
    if (riding < kMissionRideSeconds && distanceMissionRiding()) return;
    // Set before the search, so a scene without an Autopilot is searched once and not every frame.
    letGo_ = true;
    Autopilot* rider = engine().findObjectOfType<Autopilot>();
    if (!rider) return;
    rider->setEnabled(false);
    log().write("MenuAutopilot: let go of the board after " +
                std::to_string(static_cast<int>(kRideSeconds)) + " s of the run");
}

bool MenuAutopilot::tappedInterfaceButton() {
    // The run's panels are drawn by the interface pass: the save-me offer is turned down, then
    // the result page goes Home.
    const InterfaceSystem* ui = engine().system<InterfaceSystem>();
    Input* input = engine().system<Input>();
    if (!ui || !input) return false;
    for (const char* caption : {Leveltarget::kNoThanksButton, Leveltarget::kHomeButton}) {
        const GuiItem* item = ui->findItem(caption);
        if (!item || item->kind != GuiItemKind::Button) continue;
        input->injectPointerDown(ui->pointerPositionOf(*item));
        releasePending_ = true;
        log().write(std::string("MenuAutopilot: pressed \"") + caption + "\" in " + scene_);
        return true;
    }
    return false;
}

std::string MenuAutopilot::nextTarget() const {
    if (scene_ == "Menu") {
        const auto* menu = engine().findObjectOfType<Menu_New>();
        if (!menu) return {};
        if (menu->menuState() == "menu") return "Menuplay";
        if (menu->menuState() == "selChar") return "UpgradeBuy";
        // Any state but the two above ends up here; if no such object is found, update() simply
        // tries again next frame.
        return "SettingsClose";
    }
    if (scene_ == "Upgrade") return "Buy";
    return {};
}

bool MenuAutopilot::tap(const GameObject& object) {
    Input* input = engine().system<Input>();
    const Camera* camera = CameraTap::mainCamera(engine());
    if (!input || !camera) return false;
    const glm::vec3 p =
        camera->worldToScreenPoint(object.transform().position(), input->screenSize());
    if (p.z <= 0) return false;
    input->injectPointerDown({p.x, p.y});
    releasePending_ = true;
    return true;
}

void ensureMenuAutopilot(Engine& engine) {
    if (engine.findObjectOfType<MenuAutopilot>()) return;
    GameObject& pilot = engine.createObject("MenuAutopilot");
    pilot.addComponent<DontDestroy>();
    pilot.addComponent<MenuAutopilot>();
}

}  // namespace lr
