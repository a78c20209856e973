/*
 * Creates track pieces and moves the piece panels in and out of view. Both ways of making a piece,
 * by prefab name and by copying, check the piece limit and then go through make(), which adds the
 * object to the placed and selectable lists and selects it; only afterwards do they record a
 * history step. The panels are found by object name in start() and moved by tweens on their world
 * Y. Other editor code comes in through mee, which is null until start() has run.
 */
#include "editor/inventory.h"

#include <glm/geometric.hpp>

#include "editor/editor_tools.h"
#include "editor/grid_snap.h"
#include "editor/level_history.h"
#include "editor/main_view.h"
#include "editor/rt_controller.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/texture.h"
#include "platform/tween/tween.h"

namespace lr {

namespace {

void slide(GameObject* panel, float y, float time, float delay, std::string_view ease) {
    if (panel) Tween::moveTo(*panel, {.y = y, .time = time, .delay = delay, .ease = ease});
}

void slideIn(GameObject* panel, float delay) {
    slide(panel, Inventory::kShownY, 0.25f, delay, "easeInExpo");
}

void slideOut(GameObject* panel) {
    slide(panel, Inventory::kHiddenY, 0.01f, 0.01f, "easeOutExpo");
}

}  // namespace

void Inventory::start() {
    for (const InventoryPiece& piece : pieces) {
        // Pieces made only by name have button -1; this test keeps them, and numbers past 29, from
        // indexing outside the two 30-slot arrays.
        if (piece.button < 0 || piece.button >= static_cast<int>(pieceIcons.size())) continue;
        const auto i = static_cast<std::size_t>(piece.button);
        pieceIcons[i] = iconSource ? iconSource(piece.icon) : nullptr;
        gSty[i] = GuiStyle::button();
        gSty[i].alignment = TextAnchor::LowerCenter;
        if (pieceIcons[i]) gSty[i].setBackground(pieceIcons[i]);
    }
    buttonBar = engine().find("LevelEditorbuttons");
    jumpPanel = engine().find("Jumpobjsgrp");
    swipePanel = engine().find("Swipeobjgrp");
    otherPanel = engine().find("Otherobjsgrp");
    slideIn(buttonBar.get(), 0.25f);
    slideIn(jumpPanel.get(), 0.5f);
    mee = this;
    lastPlacement = glm::vec3(0.0f);
}

void Inventory::onDestroy() {
    if (mee == this) mee = nullptr;
}

const InventoryPiece* Inventory::findPiece(std::string_view resource) const {
    for (const InventoryPiece& piece : pieces) {
        if (piece.resource == resource) return &piece;
    }
    return nullptr;
}

void Inventory::createFromButton() {
    for (const InventoryPiece& piece : pieces) {
        if (piece.button >= 0 && "button" + std::to_string(piece.button) == pressedButton) {
            createPiece(piece.resource);
            return;
        }
    }
}

GameObject* Inventory::findCamera() const {
    if (GameObject* camera = engine().find("Camera")) return camera;
    return MainView::mee ? &MainView::mee->gameObject() : nullptr;
}

GameObject* Inventory::createPiece(std::string_view name) {
    const GameObject* camera = findCamera();
    float z = (camera ? camera->transform().position().z : 0.0f) + 50.0f;
    const glm::vec3 d = lastPlacement;
    // A lastPlacement near zero stands for no piece placed yet. With the camera at Z 0 the first
    // call uses Z 50 and later ones 60.
    if (glm::dot(d, d) < 1e-10f) {
        lastPlacement = {0, 0, z};
    } else {
        z += 10.0f;
    }
    const InventoryPiece* piece = findPiece(name);
    if (!piece || refuseWhenFull()) return nullptr;
    GameObject* made = make(*piece, {0, 0, z});
    // Recorded here and not in make(), because duplicatePiece still has to turn its copy before
    // the state is captured.
    if (made && LevelHistory::mee) LevelHistory::mee->record();
    return made;
}

int Inventory::livePieceCount() {
    int n = 0;
    // Entries can outlive their objects, so null and destroyed ones are not counted.
    for (const Ref<GameObject>& ref : MainView::allobjs) n += ref && !ref->isDestroyed() ? 1 : 0;
    return n;
}

// With 199 pieces one more is allowed, at 200 it is refused. say() logs by itself, but only with
// live tools, hence the second log line for a scene without them.
bool Inventory::refuseWhenFull() {
    if (livePieceCount() < kMaxPieces) return false;
    EditorTools::say(kFullText);
    if (!EditorTools::mee) log().write(std::string("Inventory: ") + kFullText);
    return true;
}

// Looks for the prefab first, so a wrong path is logged and nothing gets listed. The manipulator,
// if there is one, moves onto the piece to match the new selection.
GameObject* Inventory::make(const InventoryPiece& piece, const glm::vec3& position) {
    if (!engine().prefabs().find(piece.resource)) {
        log().write("Inventory: no prefab \"" + piece.resource + "\"");
        return nullptr;
    }
    GameObject* made = engine().instantiate(piece.resource);
    if (!made) return nullptr;
    made->transform().setPosition(position);
    made->setName(piece.name);
    made->setTag(piece.tag);
    MainView::allobjs.emplace_back(made);
    RTController::InventortList.emplace_back(made);
    if (GameObject* manipulator = engine().find("RTControllers"))
        manipulator->transform().setPosition(made->transform().position());
    RTController::selectedObject = made;
    RTController::highLightedObject = made;
    return made;
}

GameObject* Inventory::duplicatePiece(const GameObject& original) {
    const InventoryPiece* piece = nullptr;
    for (const InventoryPiece& p : pieces) {
        if (p.name == original.name()) piece = &p;
    }
    if (!piece) {
        log().write("Inventory: no piece named \"" + original.name() + "\" to copy");
        return nullptr;
    }
    if (refuseWhenFull()) return nullptr;
    // An original at Z 12 gives 22, which the grid, when on, rounds to 20.
    const glm::vec3 at =
        GridSnap::position(original.transform().position() + glm::vec3(0, 0, kDuplicateStep));
    GameObject* made = make(*piece, at);
    if (!made) return nullptr;
    made->transform().setRotation(original.transform().rotation());
    if (GameObject* manipulator = engine().find("RTControllers"))
        manipulator->transform().setRotation(made->transform().rotation());
    if (LevelHistory::mee) LevelHistory::mee->record();
    return made;
}

void Inventory::hidePanels() {
    for (GameObject* panel : {jumpPanel.get(), swipePanel.get(), otherPanel.get(), buttonBar.get()})
        slideOut(panel);
}

void Inventory::showPanels() {
    if (MainView::nowinTestMode) return;
    slideIn(buttonBar.get(), 0.25f);
    const std::array<std::pair<const char*, GameObject*>, 3> groups{{
        {"Jump", jumpPanel.get()},
        {"Swipe", swipePanel.get()},
        {"Other", otherPanel.get()},
    }};
    bool known = false;
    for (const auto& [group, panel] : groups) known = known || selectedGroup == group;
    // An unknown group leaves the three panels where they are, with the bar already on its way in;
    // without this check all three would slide out.
    if (!known) return;
    for (const auto& [group, panel] : groups) {
        if (selectedGroup == group) {
            slideIn(panel, 0.5f);
        } else {
            slideOut(panel);
        }
    }
}

}  // namespace lr
