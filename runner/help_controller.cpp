/*
 * Opens the swipe tutorial through static flags. On waking it resets them and decides whether the
 * tutorial applies; a delayed StartShowingHelp then stops the rider and shows the first hint, and
 * AssaignIndex sets the awaited gesture a second later. showHint relies on hideHints to stop old
 * tweens and restore positions before it starts a new loop.
 */
#include "runner/help_controller.h"

#include "game/run_choice.h"
#include "game/saved_keys.h"
#include "platform/core/engine.h"
#include "platform/store/store_system.h"
#include "platform/tween/tween.h"
#include "runner/player.h"

namespace lr {

const HandlerTableBase* HelpController::handlers() const {
    static const HandlerTable<HelpController> table({
        {"StartShowingHelp", &HelpController::StartShowingHelp},
        {"AssaignIndex", &HelpController::AssaignIndex},
    });
    return &table;
}

void HelpController::awake() {
    mee = this;
    // Statics outlive a scene, so values from an earlier run are cleared before the early returns
    // below.
    HelpIndex = 0;
    isHelpOn = false;
    hideHints();
    if (RunChoice::Ismultiplayer) return;
    if (progressStore(engine()).getText(SavedKeys::HelpShownKey, "") == SavedKeys::kTrue) return;
    isHelpOn = true;
    invoke("StartShowingHelp", kFirstHintSeconds);
}

void HelpController::onDestroy() {
    if (mee != this) return;
    mee = nullptr;
    // A tutorial left half way must not gate the swipes of the next scene's rider.
    isHelpOn = false;
}

void HelpController::StartShowingHelp() {
    if (Player::Mee) Player::Mee->Isstop = true;
    // HelpIndex stays 0 for this second, although the hint is already visible.
    invoke("AssaignIndex", 1.0f);
    showHint(1);
}

void HelpController::AssaignIndex() {
    HelpIndex = 1;
}

void HelpController::hideHints() {
    for (GameObject* hint : {helpJump.get(), helpSlide.get(), helpRight.get(), helpLeft.get()}) {
        if (!hint) continue;
        Tween::stopAll(*hint);
        // Back to where the hint rests, so its next loop starts from there.
        hint->transform().setLocalPosition({0, 0, 0});
        hint->setActive(false);
    }
}

void HelpController::showHint(int step) {
    struct Motion {
        Ref<GameObject> HelpController::*hint;
        TweenArgs args;
    };
    const TweenArgs loop{
        .time = 1, .delay = 0.1f, .ease = "linear", .loopType = LoopType::Loop, .isLocal = true};
    static const auto along = [](TweenArgs a, char axis, float to) {
        (axis == 'x' ? a.x : a.y) = to;
        return a;
    };
    // The order must match the step numbers, since step - 1 is the index: step 3 picks helpRight,
    // which loops from x = 0 to 0.5.
    const Motion motions[] = {
        {&HelpController::helpJump, along(loop, 'y', 0.5f)},
        {&HelpController::helpSlide, along(loop, 'y', -0.3f)},
        {&HelpController::helpRight, along(loop, 'x', 0.5f)},
        {&HelpController::helpLeft, along(loop, 'x', -0.5f)},
    };
    // Comes before the range check, so a step such as 0 or 5 just clears the screen of hints.
    hideHints();
    if (step < 1 || step > 4) return;
    const Motion& m = motions[step - 1];
    GameObject* hint = (this->*m.hint).get();
    if (!hint) return;
    hint->setActive(true);
    Tween::moveTo(*hint, m.args);
}

}  // namespace lr
