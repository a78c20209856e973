#include "runner/leveltarget.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "runner/hud_text.h"
#include "runner/run_record.h"

namespace lr {
void Leveltarget::awake() {
    Mee = this;
    progressBarArray.reserve(8);
    for (GameObject* e :
         {Charactereffect.get(), Magneteffect.get(), Doubleeffect.get(), Rocketeffect.get(),
          Keyeffect.get(), Shieldeffect.get(), Liveeffect.get()}) {
        if (e) e->setActive(false);
    }
    RunRecord::last() = RunRecord{};
}

void Leveltarget::onDestroy() {
    if (Mee == this) Mee = nullptr;
}

void Leveltarget::start() {
    showCoins();
}

void Leveltarget::update() {
    const double now = time().time;
    std::erase_if(progressBarArray, [now](const PowerBar& b) { return b.endsAt <= now; });
}

void Leveltarget::showCoins() {
    coinsText_ = std::to_string(Coinscount);
    RunRecord::last().coins = Coinscount;
    if (Playercoinstext) setText(*Playercoinstext, coinsText_);
}

void Leveltarget::showDistance(int distance) {
    if (RunRecord::last().distance == distance && !distanceText_.empty()) return;
    distanceText_ = std::to_string(distance);
    RunRecord::last().distance = distance;
    if (Playerdistancetext) setText(*Playerdistancetext, distanceText_);
}

void Leveltarget::ShowPowerBar(GameObject* /*bar*/, GameObject* icon, float seconds) {
    progressBarArray.push_back(
        {icon ? icon->name() : std::string(), time().time + seconds, seconds});
}

void Leveltarget::showEffect(GameObject* effect) {
    if (!effect) return;
    // The flash objects carry their own timer that hides them again (coineffectspawn).
    effect->setActive(true);
}

}  // namespace lr
