/*
 * Switches the editor between building and a test ride and moves its own camera object to suit.
 * Each interface pass draws the mode button and then lets the selection decide whether the panels
 * show, with nowinTestMode, IsTestingModeEnabled, selctedoneobj and panelsShown carrying the state
 * from pass to pass. TestMode() gives the pieces bodies and makes a rider, whose hooks call back
 * into showFinish() and resetTestRider(); EditMode() removes the rider and the bodies again.
 * awake() has to find the banner object before a ride can show it.
 */
#include "editor/main_view.h"

#include <algorithm>

#include "editor/inventory.h"
#include "editor/level_history.h"
#include "editor/plyer_m_stright.h"
#include "editor/rt_controller.h"
#include "platform/core/engine.h"
#include "platform/core/handler_table.h"
#include "platform/core/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/gui.h"

namespace lr {

namespace {

/// `rect` cut off at the bottom of a screen `h` high. The mode buttons' places are made for
/// a phone held upright; on a wide screen they reach past the bottom edge, and their words
/// would be drawn there, out of sight.
GuiRect onScreen(GuiRect rect, int h) {
    // At 1920 x 1080 the Edit button starts at 986.1 and would be 213 high; it is cut to 93.9.
    rect.height = std::min(rect.height, static_cast<float>(h) - rect.y);
    return rect;
}

/// Moves `from` by `f` of the way to `to` on each axis.
glm::vec3 approach(const glm::vec3& from, const glm::vec3& to, float f) {
    return from + (to - from) * f;
}

}  // namespace

const HandlerTableBase* MainView::handlers() const {
    static const HandlerTable<MainView> table({
        {"stopcamera", &MainView::stopcamera},
        {"TestMode", &MainView::TestMode},
        {"EditMode", &MainView::EditMode},
        {"resetTestRider", &MainView::resetTestRider},
    });
    return &table;
}

void MainView::awake() {
    levelComplete = engine().find("LevelComplete");
    GameObject* end = engine().find("LevelComplete_End");
    const GameObject* marker = engine().find(finishMarker);
    if (end && marker) end->transform().setPosition(marker->transform().position());
    if (!levelComplete || !end || !marker)
        log().write("MainView: the editor scene lacks LevelComplete, LevelComplete_End or " +
                    finishMarker);
    if (levelComplete) levelComplete->setActive(false);
}

void MainView::start() {
    // Both flags are static and outlive the scene, so what an earlier editor scene left set has to
    // be cleared.
    nowinTestMode = false;
    Inventory::IsTestingModeEnabled = false;
    invoke("stopcamera", kGlideSeconds);
    mee = this;
    if (follower) follower->setEnabled(false);
    if (rideFollow) rideFollow->setEnabled(false);
    playerStart = engine().find("Playerpos");
}

void MainView::onDestroy() {
    if (mee == this) mee = nullptr;
}

void MainView::update() {
    if (introGlide) glide();
}

void MainView::glide() {
    // A 0.02 second frame covers 4% of what is left, so the glide slows as it nears. The clamp
    // makes a frame of half a second or longer land on the target instead of passing it.
    const float f = std::clamp(2.0f * time().deltaTime, 0.0f, 1.0f);
    Transform& t = transform();
    t.setPosition(approach(t.position(), kEditPosition, f));
    t.setEulerAngles(approach(t.eulerAngles(), kEditAngles, f));
}

// EditorTools::toolRect repeats the W / 2.75 width and the H / 7 offset to line up beside this
// button, so they change together. On 1080 x 1920 this is 392.7 x 120 at Y 1646.
GuiRect MainView::testButtonRect(int w, int h) {
    return {0, static_cast<float>(h - h / 7), static_cast<float>(w) / 2.75f,
            static_cast<float>(w / 9)};
}

GuiRect MainView::editButtonRect(int w, int h) {
    const auto fw = static_cast<float>(w);
    const auto fh = static_cast<float>(h);
    return {fw - fw / 1.5f, fh - fh / 11.5f, fw / 2.75f, static_cast<float>(w / 9)};
}

GuiRect MainView::deleteButtonRect(int w, int /*h*/) {
    return {static_cast<float>(w) / 1.2f, static_cast<float>(w / 3), static_cast<float>(w / 10),
            static_cast<float>(w / 10)};
}

void MainView::onGui() {
    const int w = Gui::screenWidth();
    const int h = Gui::screenHeight();
    // The mode button comes first so that a tap on it takes effect in the same pass: TestMode()
    // has cleared the selection, or EditMode() has reset panelsShown, before drawSelection()
    // looks.
    drawModeButtons(w, h);
    drawSelection(w, h);
}

// While a piece is selected, drawSelection() keeps IsTestingModeEnabled and selctedoneobj both
// set, so neither button is drawn. A ride sets the first without the second, and Edit shows.
void MainView::drawModeButtons(int w, int h) {
    if (!Inventory::IsTestingModeEnabled && !nowinTestMode) {
        if (testTex) testScene.setBackground(testTex);
        if (Gui::button(onScreen(testButtonRect(w, h), h), "Test", testScene)) TestMode();
    } else if (!selctedoneobj) {
        if (editTex) testScene.setBackground(editTex);
        if (Gui::button(onScreen(editButtonRect(w, h), h), "Edit", testScene)) {
            EditMode();
            if (testSound) testSound(false);
        }
    }
}

void MainView::drawSelection(int w, int h) {
    Inventory* inventory = Inventory::mee;
    if (RTController::selectedObject) {
        closeBtnBox = deleteButtonRect(w, h);
        Gui::button(closeBtnBox, "", deleteStyl);
        selctedoneobj = true;
        Inventory::IsTestingModeEnabled = true;
        // panelsShown lets the slide start once per change; without it the panels would be sent
        // off again on every pass.
        if (panelsShown == 1) {
            if (inventory) inventory->hidePanels();
            panelsShown = 0;
        }
        return;
    }
    if (!nowinTestMode) {
        Inventory::IsTestingModeEnabled = false;
        selctedoneobj = false;
    }
    if (panelsShown == 0) {
        if (inventory) inventory->showPanels();
        panelsShown = 1;
    }
}

void MainView::setCameras(bool editing) {
    if (mainCamera) mainCamera->setEnabled(editing);
    if (follower) follower->setEnabled(!editing);
    if (rideFollow) rideFollow->setEnabled(!editing);
}

void MainView::makeRider(bool atStart) {
    if (!engine().prefabs().find(kRiderResource)) {
        log().write(std::string("MainView: no test rider \"") + kRiderResource + "\"");
        return;
    }
    // Restarts, and scenes without a start object, use the prefab's own position.
    if (atStart && playerStart) {
        testRider = engine().instantiate(kRiderResource, playerStart->transform().position());
    } else {
        testRider = engine().instantiate(kRiderResource);
    }
    GameObject* rider = testRider.get();
    if (!rider) return;
    if (PlyerMStright* straight = rider->getComponent<PlyerMStright>()) {
        straight->hooks.finished = [this] { showFinish(); };
        straight->hooks.resetTestRider = [this] { resetTestRider(); };
    }
    if (riderMade) riderMade(*rider);
}

void MainView::showFinish() {
    if (levelComplete) levelComplete->setActive(true);
    if (LevelHistory::mee) LevelHistory::mee->testFinished();
}

void MainView::TestMode() {
    // Has to come before the bodies below: once gravity acts, the pieces may move and the saved
    // text would not be the level as built.
    if (LevelHistory::mee) LevelHistory::mee->testStarted();
    if (Inventory::mee) Inventory::mee->hidePanels();
    for (const Ref<GameObject>& ref : RTController::InventortList) {
        GameObject* piece = ref.get();
        if (!piece) continue;
        // A selected piece may still carry the still body it is dragged with: it settles too.
        Rigidbody* held = piece->getComponent<Rigidbody>();
        auto& body = held ? *held : piece->addComponent<Rigidbody>();
        body.setIsKinematic(false);
        body.setUseGravity(true);
        body.setConstraints(kFreezeAll);
        body.setMass(kTestMass);
        // What stays free is movement along Y and rotation about X, so a piece can drop and tilt
        // but not drift in X or Z.
        body.setConstraints(kFreezePositionX | kFreezePositionZ | kFreezeRotationY |
                            kFreezeRotationZ);
    }
    setCameras(false);
    Inventory::IsTestingModeEnabled = true;
    makeRider(true);
    nowinTestMode = true;
    RTController::selectedObject.reset();
    if (testSound) testSound(true);
    if (const GameObject* start = engine().find("camTestLevelStartPos"))
        transform().setPositionAndRotation(start->transform().position(),
                                           start->transform().rotation());
}

void MainView::EditMode() {
    if (levelComplete) levelComplete->setActive(false);
    // Marks the panels as hidden, which they have been since TestMode(), so the next
    // drawSelection() slides them back in.
    panelsShown = 0;
    Inventory::IsTestingModeEnabled = false;
    setCameras(true);
    transform().setPosition(kEditPosition);
    transform().setEulerAngles(kEditAngles);
    if (GameObject* rider = testRider.get()) engine().destroy(*rider);
    testRider.reset();
    if (playerStart) playerStart->setActive(true);
    nowinTestMode = false;
    for (const Ref<GameObject>& ref : RTController::InventortList) {
        GameObject* piece = ref.get();
        if (!piece) continue;
        if (Rigidbody* body = piece->getComponent<Rigidbody>()) engine().destroy(*body);
        const glm::vec3 p = piece->transform().position();
        // X and Z were frozen during the ride, so setting the height to 0 puts the piece back on
        // the ground at its own place.
        piece->transform().setPosition({p.x, 0, p.z});
    }
}

// Swaps only the rider: the pieces keep their bodies and the saved ride text stays, so a finish
// after a restart still counts.
void MainView::resetTestRider() {
    if (!Inventory::IsTestingModeEnabled) return;
    if (GameObject* rider = testRider.get()) engine().destroy(*rider);
    if (const GameObject* start = engine().find("camTestLevelStartPos"))
        transform().setPosition(start->transform().position());
    makeRider(false);
}

}  // namespace lr
