/*
 * Scrolls a content object under the pointer, and shows or hides the parent object that holds it.
 * In update the pointer's movement becomes a velocity, the velocity moves dragObj, and springBack
 * then draws the content toward its bounds. awake keeps the parent's scale before hiding it, and
 * OpenStore starts from that scale.
 */
#include "progress/store_scroller.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/tween/tween.h"
#include "race/popup_manager.h"

namespace lr {

GameObject* StoreScroller::panel() const {
    Transform* parent = gameObject().transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

void StoreScroller::awake() {
    Mee = this;
    if (PopupManager::mee) PopupManager::mee->hideBusy();
    if (GameObject* p = panel()) {
        panelScale_ = p->transform().localScale();
        p->setActive(false);
    }
}

void StoreScroller::onDestroy() {
    if (Mee == this) Mee = nullptr;
}

void StoreScroller::OpenStore() {
    GameObject* p = panel();
    if (!p || Tween::isTweening(gameObject())) return;
    p->setActive(true);
    // CloseStore may have stopped the last grow part-way, so the kept scale goes back before a new
    // one starts.
    p->transform().setLocalScale(panelScale_);
    Tween::scaleFrom(*p, {.value = glm::vec3(0.5f), .time = 1});
    Tween::fadeFrom(*p, {.alpha = 0, .time = 1});
}

void StoreScroller::CloseStore() {
    GameObject* p = panel();
    if (!p) return;
    Tween::stopAll(*p);
    if (!Tween::isTweening(gameObject())) p->setActive(false);
}

void StoreScroller::update() {
    readPointer();
    GameObject* content = dragObj.get();
    if (!content) return;
    Transform& t = content->transform();
    glm::vec3 p = t.position();
    p.y += scrollVelocity * 2;
    t.setPosition(p);
    springBack(*content);
}

void StoreScroller::readPointer() {
    const Input* input = engine().system<Input>();
    if (!input) return;
    const float y = input->pointerPosition().y;
    if (input->pointerPressed()) {
        lastPointerY = y;
        onpress = true;
    }
    if (input->pointerReleased()) {
        onpress = false;
        scrollVelocity *= kGlide;
    } else if (onpress) {
        const float delta = y - lastPointerY;
        lastPointerY = y;
        // A drag of 10 pixels gives 0.053, which update doubles to a move of 0.106; a finger held
        // still gives 0.
        scrollVelocity = delta * kPixelsToVelocity;
        isMoving = std::abs(delta) >= 0.1f;
    } else {
        scrollVelocity *= kGlide;
    }
}

void StoreScroller::springBack(GameObject& content) const {
    Transform& t = content.transform();
    // At 0.02 s a frame this closes 0.2 of the gap; the cap at 1 keeps a long frame from
    // overshooting the bound.
    const float share = std::min(10 * time().deltaTime, 1.0f);
    glm::vec3 p = t.position();
    if (p.y >= kTop) p.y += (kTop - p.y) * share;
    if (p.y <= kBottom) p.y += (kBottom - p.y) * share;
    t.setPosition(p);
}

}  // namespace lr
