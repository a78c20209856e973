#include "runner/leveltarget.h"

#include <algorithm>
#include <cmath>

#include "game/run_choice.h"
#include "platform/core/engine.h"
#include "platform/core/saturating.h"
#include "platform/input/input.h"
#include "platform/ui/interface_system.h"
#include "presentation/bg_sound_manager.h"
#include "runner/hud_text.h"
#include "runner/player.h"
#include "runner/run_record.h"

namespace lr {

const HandlerTableBase* Leveltarget::handlers() const {
    static const HandlerTable<Leveltarget> table({
        {"ShowFinishButton", &Leveltarget::ShowFinishButton},
        {"OfferSaveMe", &Leveltarget::OfferSaveMe},
        {"CloseSaveMe", &Leveltarget::CloseSaveMe},
        {"ShowResults", &Leveltarget::ShowResults},
        {"Pauseit", &Leveltarget::Pauseit},
        {"Playmusic", &Leveltarget::Playmusic},
    });
    return &table;
}

float Leveltarget::PowerBar::fill(double now) const {
    const double length = endsAt - startsAt;
    if (length <= 0) return 0;
    return static_cast<float>(std::clamp((endsAt - now) / length, 0.0, 1.0));
}

void Leveltarget::awake() {
    Mee = this;
    // Room for every power-up at once, twice over: taking one never allocates mid-run.
    progressBarArray.reserve(16);
    progressIconArray.reserve(16);
    RunRecord::last() = RunRecord{};
}

void Leveltarget::onDestroy() {
    if (Mee == this) Mee = nullptr;
}

void Leveltarget::start() {
    hidePanels();
    showCoins();
    if (!Coineffect) Coineffect = engine().find("Coineffect");
    buildStyles();
    BGSoundManager::Instance(engine()).Stop();
    // The run's music starts with the run: held back for its first seconds, the street's
    // opening played in silence and felt like a fault.
    Playmusic();
    if (Minmapcamera) Minmapcamera->setActive(RunChoice::Ismultiplayer);
}

void Leveltarget::hidePanels() {
    for (GameObject* o :
         {Charactereffect.get(), Magneteffect.get(), Doubleeffect.get(), Rocketeffect.get(),
          Keyeffect.get(), Shieldeffect.get(), Liveeffect.get(), endEffect.get(), Savemeobj.get(),
          Tryagainobj.get(), Pauseobj.get(), Bgsprite.get(), Bgsprite1.get()}) {
        if (o) o->setActive(false);
    }
}

void Leveltarget::Playmusic() {
    BGSoundManager& music = BGSoundManager::Instance(engine());
    music.PlayLoop(Playbg);
    music.SetVolume(kMusicVolume);
}

void Leveltarget::update() {
    removeEndedBars();
    pauseByKey();
    const Player* rider = Player::Mee;
    if (rider && rider->Iscrashed && !runEnded_) runEnded();
    if (Issavemeopen) countDown();
}

// On a desktop the pause key (P unless the player chose another), Escape or a controller's
// Start does what the pause button and Resume do; on the result page Enter (or A) rides
// again and Escape (or B) goes home, unless the arrow keys have put the focus on a
// button, which Enter then presses instead.
void Leveltarget::pauseByKey() {
    const Input* input = engine().system<Input>();
    if (!input) return;
    if (resultsShown()) {
        const InterfaceSystem* ui = engine().system<InterfaceSystem>();
        if (input->backPressed()) {
            GoHome();
        } else if (input->confirmPressed() && !(ui && ui->focusedItem())) {
            ReplayRun();
        }
        return;
    }
    // A controller pulled out mid-run leaves the rider unsteered: hold the run for its
    // player, as a pause they asked for would.
    const bool unplugged = input->controllerRemoved() && !(Pauseobj && Pauseobj->activeSelf());
    if (!input->pausePressed() && !unplugged) return;
    if (Pauseobj && Pauseobj->activeSelf()) {
        Resume();
    } else if (engine().timeScale() != 0) {
        Pauseit();
        if (Pauseobj) Pauseobj->setActive(true);
    }
}

void Leveltarget::removeEndedBars() {
    const double now = time().time;
    for (std::size_t i = 0; i < progressBarArray.size();) {
        if (progressBarArray[i].endsAt > now) {
            ++i;
            continue;
        }
        progressBarArray.erase(progressBarArray.begin() + static_cast<std::ptrdiff_t>(i));
        progressIconArray.erase(progressIconArray.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void Leveltarget::showCoins() {
    coinsText_ = std::to_string(Coinscount);
    RunRecord::last().coins = Coinscount;
    if (Playercoinstext) setText(*Playercoinstext, coinsText_);
}

void Leveltarget::showDistance(int distance) {
    if (shownDistance_ == distance) return;
    shownDistance_ = distance;
    distanceText_ = std::to_string(distance);
    RunRecord::last().distance = distance;
    if (Playerdistancetext) setText(*Playerdistancetext, distanceText_);
}

// The n-th bar sits 0.1 × (n − 1) above the template. When an earlier bar has already ended,
// that rule would put a new bar on top of a running one; the lowest free place is the same
// place whenever none has ended.
float Leveltarget::freeRaise() const {
    for (int slot = 0;; ++slot) {
        const float raise = kBarRaise * static_cast<float>(slot);
        const bool taken = std::any_of(
            progressBarArray.begin(), progressBarArray.end(),
            [&](const PowerBar& b) { return std::abs(b.raise - raise) < kBarRaise * 0.5f; });
        if (!taken) return raise;
    }
}

void Leveltarget::ShowPowerBar(GameObject* /*bar*/, GameObject* icon, float seconds) {
    if (!(seconds > 0)) {
        log().write("Leveltarget: a power bar of " + std::to_string(seconds) +
                    " s is not shown; give the power-up's duration in seconds");
        return;
    }
    const double now = time().time;
    progressBarArray.push_back({Ref<GameObject>(icon), freeRaise(), now, now + seconds});
    progressIconArray.emplace_back(icon);
}

void Leveltarget::showEffect(GameObject* effect) {
    if (!effect) return;
    // A flash shown again while it shows starts its timer over (its onEnable sets it).
    if (effect->activeSelf()) effect->setActive(false);
    effect->setActive(true);
}

void Leveltarget::addCoins(int coins) {
    if (coinsClosed_) return;
    Coinscount = saturatingAdd(Coinscount, coins);
    showCoins();
}

int Leveltarget::closeCoins() {
    coinsClosed_ = true;
    return takeUnbankedCoins();
}

int Leveltarget::takeUnbankedCoins() {
    const int fresh = std::max(Coinscount - bankedCoins_, 0);
    bankedCoins_ = Coinscount;
    return fresh;
}

}  // namespace lr
