/*
 * Compares the trigger's x with the main camera's every frame and moves one block to a fixed step
 * beside the other.
 */
#include "course/scenario_cam_trigger.h"

#include "platform/core/engine.h"

namespace lr {

void ScenarioCamTrigger::start() {
    me = this;
    if (scenario1) scenario1Start = scenario1->transform().position();
    if (scenario2) scenario2Start = scenario2->transform().position();
}

void ScenarioCamTrigger::onDestroy() {
    // Clears the pointer only while it is still this one, so an instance that started later stays
    // registered.
    if (me == this) me = nullptr;
}

void ScenarioCamTrigger::update() {
    GameObject* a = scenario1.get();
    GameObject* b = scenario2.get();
    const GameObject* trigger = scenario1Trigger.get();
    const GameObject* camera = engine().findWithTag("MainCamera");
    if (!a || !b || !trigger || !camera) return;
    const float d = trigger->transform().position().x - camera->transform().position().x;
    // Each move keeps block 2's own y and z, whichever block it moves.
    const auto put = [&](GameObject& block, float x) {
        const glm::vec3 kept = b->transform().position();
        block.transform().setPosition({x, kept.y, kept.z});
    };
    const auto x = [](const GameObject& o) { return o.transform().position().x; };
    // Each test reads positions the earlier ones may have changed: with block 1 at 0 and d at 120,
    // block 2 goes to -91, then block 1 to -182.
    if (d > 30) put(*b, x(*a) - kStep);
    if (d > 100) put(*a, x(*b) - kStep);
    // For d from 20 to 30 no test holds, so small camera movements do not flip block 2 from side
    // to side.
    if (d < 20) put(*b, x(*a) + kStep);
    if (d < -60) put(*a, x(*b) + kStep);
}

}  // namespace lr
