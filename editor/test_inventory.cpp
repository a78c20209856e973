/*
 * Fills the strip with one item per icon path, then moves it each frame from the pointer. While
 * dragging, velocity is the finger's movement this frame in world units; after release the same
 * value decays as the fling.
 */
#include "editor/test_inventory.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/input/input.h"

namespace lr {

void TestInventory::start() {
    strip_ = engine().find("InventoryDisplay");
    GameObject* strip = strip_.get();
    if (!strip) {
        log().write("TestInventory: no \"InventoryDisplay\" to move");
        return;
    }
    for (std::size_t i = 0; i < iconPaths.size(); ++i) {
        // A null entry keeps icons in step with iconPaths when there is no iconSource.
        icons.push_back(iconSource ? iconSource(iconPaths[i]) : nullptr);
        GameObject& item = engine().createObject("Item_" + std::to_string(i));
        item.transform().setParent(&strip->transform(), false);
        item.transform().setLocalPosition({0, 0.8f, 0});
        item.transform().setLocalScale(glm::vec3(0.0f));
    }
}

void TestInventory::update() {
    const Input* input = engine().system<Input>();
    if (stripLocked || !input || !strip_) return;
    const float x = input->pointerPosition().x;
    if (input->pointerPressed()) {
        dragging = true;
        // Starting from the press point makes the first movement zero, so the strip does not jump
        // to the finger.
        rememberedX_ = x;
    }
    if (input->pointerReleased()) dragging = false;
    if (dragging) {
        velocity = (x - rememberedX_) * kPixelsToWorld;
        rememberedX_ = x;
    } else {
        // The decay is per frame, not per second: a last drag of 10 pixels gives 0.02, then
        // 0.0178, then about 0.0158.
        velocity *= kCoastKeep;
    }
    moveStrip(velocity);
}

void TestInventory::moveStrip(float dx) {
    Transform& t = strip_->transform();
    glm::vec3 p = t.position();
    // Pressed against a bound the strip stays there while a fling's speed dies away.
    p.x = std::clamp(p.x + dx, kLeftBound, kRightBound);
    t.setPosition(p);
}

}  // namespace lr
