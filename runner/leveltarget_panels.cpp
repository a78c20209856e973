#include <algorithm>
#include <cmath>

#include "game/run_choice.h"
#include "game/saved_keys.h"
#include "platform/core/engine.h"
#include "platform/core/saturating.h"
#include "platform/store/store_system.h"
#include "platform/tween/tween.h"
#include "presentation/bg_sound_manager.h"
#include "runner/lettergenerator.h"
#include "runner/leveltarget.h"
#include "runner/player.h"

namespace lr {
namespace {

// Panels move over a frozen game, so every one of their tweens runs on unscaled time.
void scalePanel(GameObject* o, float to, float seconds, const char* ease, float delay = 0) {
    if (!o) return;
    Tween::scaleTo(*o, {.value = glm::vec3(to, to, 1),
                        .time = seconds,
                        .delay = delay,
                        .ease = ease,
                        .ignoreTimeScale = true});
}

void snapScale(GameObject* o, float to) {
    if (o) o->transform().setLocalScale({to, to, 1});
}

void show(GameObject* o, bool shown) {
    if (o) o->setActive(shown);
}

// The pause button shrinks away while a panel covers the run.
void scaleButton(GameObject* button, float to) {
    // Closing the offer grows it back and the result page shrinks it in the same frame; the
    // last call must win, not whichever tween happens to update last.
    if (button) Tween::stopAll(*button);
    scalePanel(button, to, 0.25f, "easeInExpo");
}

/// The result page comes in piece by piece: what, how large, how late.
struct PagePiece {
    Ref<GameObject> Leveltarget::*object;
    float scale;
    float delay;
    const char* ease = "easeOutElastic";
};
const PagePiece kPagePieces[] = {
    {&Leveltarget::Rays, 0.9f, 0.35f},
    {&Leveltarget::Board, 0.9f, 0.45f},
    {&Leveltarget::Facebookbtn, 0.8f, 0.5f, "easeInOutSine"},
    {&Leveltarget::Coinspatch, 0.8f, 0.5f},
    {&Leveltarget::Star1, 1.0f, 0.55f},
    {&Leveltarget::Star3, 1.0f, 0.75f},
    {&Leveltarget::Home, 0.9f, 0.8f},
    {&Leveltarget::Replay, 0.75f, 0.95f},
    {&Leveltarget::Star2, 1.0f, 0.95f},
    {&Leveltarget::Achievements, 0.9f, 1.0f},
    {&Leveltarget::Bestscore, 0.9f, 1.0f},
    {&Leveltarget::Leaderboard, 0.9f, 1.2f},
    {&Leveltarget::Distance, 0.9f, 1.25f},
    {&Leveltarget::Moregames, 0.9f, 1.5f},
    {&Leveltarget::Collectedcoins, 0.9f, 1.5f},
};

}  // namespace

bool Leveltarget::resultsShown() const {
    return Tryagainobj && Tryagainobj->activeInHierarchy();
}

void Leveltarget::runEnded() {
    runEnded_ = true;
    const int lives =
        progressStore(engine()).getInt(SavedKeys::LivesKey, SavedKeys::kLivesWhenMissing);
    if (lives > 0) {
        OfferSaveMe();
    } else {
        ShowResults();
    }
}

void Leveltarget::OfferSaveMe() {
    show(Savemeobj.get(), true);
    show(Bgsprite.get(), true);
    snapScale(Savemeobj.get(), 0);
    scalePanel(Savemeobj.get(), 0.1f, 0.5f, "easeOutBounce");
    const int lives =
        progressStore(engine()).getInt(SavedKeys::LivesKey, SavedKeys::kLivesWhenMissing);
    livesText_ = std::to_string(lives);
    livesLine_ = "Lives left: " + livesText_;
    scaleButton(Pausebutton.get(), 0);
    Savemetime = kSavemeSeconds;
    shownSeconds_ = -1;
    setTime(static_cast<int>(kSavemeSeconds));
    Issavemeopen = true;
}

void Leveltarget::setTime(int seconds) {
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    timeText_ = std::to_string(seconds);
}

void Leveltarget::countDown() {
    // Unscaled: the smoothed frame time follows the frozen game's and would never run out.
    Savemetime -= time().unscaledDeltaTime;
    const int left = static_cast<int>(std::ceil(Savemetime));
    setTime(std::max(left, 0));
    if (left <= 0) {
        CloseSaveMe();
        ShowResults();
    }
}

Routine Leveltarget::hideLater(Ref<GameObject> object, float seconds) {
    co_await WaitForSecondsRealtime{seconds};
    if (object) object->setActive(false);
}

void Leveltarget::CloseSaveMe() {
    if (Savemeobj) {
        Tween::stopAll(*Savemeobj);
        scalePanel(Savemeobj.get(), 0, 0.5f, "easeInBack");
        startRoutine("HideSaveme", hideLater(Savemeobj, 0.5f));
    }
    if (Bgsprite) startRoutine("HideBackdrop", hideLater(Bgsprite, 0.15f));
    scaleButton(Pausebutton.get(), 1);
    Issavemeopen = false;
}

void Leveltarget::AcceptSaveMe() {
    if (!Issavemeopen) return;
    KeyValueStore& store = progressStore(engine());
    const int lives = store.getInt(SavedKeys::LivesKey, SavedKeys::kLivesWhenMissing);
    if (lives <= 0) {
        log().write("Leveltarget: the save-me offer was taken with no life left; showing results");
        DeclineSaveMe();
        return;
    }
    store.setInt(SavedKeys::LivesKey, lives - 1);
    CloseSaveMe();
    runEnded_ = false;
    if (Player::Mee) Player::Mee->ContinueAfterCrash(kContinueShieldSeconds);
}

void Leveltarget::DeclineSaveMe() {
    if (!Issavemeopen) return;
    CloseSaveMe();
    ShowResults();
}

void Leveltarget::ShowResults() {
    if (Player::Mee) Player::Mee->Isstop = true;
    show(Tryagainobj.get(), true);
    show(Bgsprite1.get(), true);
    resultDistance_ = distanceText_;
    resultCoins_ = std::to_string(Coinscount);
    // The coins were banked by the crash; adding them here again would pay the run twice.
    KeyValueStore& store = progressStore(engine());
    const Lettergenerator* letters = Lettergenerator::Mee;
    score_ = saturatingAdd(saturatingAdd(std::max(shownDistance_, 0), Coinscount),
                           letters ? letters->Bonusscore : 0);
    const int best = store.getInt(SavedKeys::BestScoreKey, 0);
    // Stars say how the run went against the best before it: three for a new best, two for
    // at least half of it, one for finishing at all.
    starsEarned_ = score_ > best ? 3 : (score_ * 2 >= best ? 2 : 1);
    if (best < score_) store.setInt(SavedKeys::BestScoreKey, score_);
    bestText_ = std::to_string(std::max(best, score_));
    scoreText_ = std::to_string(score_);

    for (const PagePiece& piece : kPagePieces) {
        GameObject* o = (this->*piece.object).get();
        snapScale(o, 0);
        scalePanel(o, piece.scale, 1.0f, piece.ease, piece.delay);
    }
    BGSoundManager& music = BGSoundManager::Instance(engine());
    music.Stop();
    music.PlayLoop(Triagainsound);
    scaleButton(Pausebutton.get(), 0);
}

void Leveltarget::ShowFinishButton() {
    if (Tryagainbtn) {
        show(Tryagainbtn.get(), true);
        Tween::scaleTo(*Tryagainbtn, {.value = glm::vec3(0.05f, 0.05f, 1),
                                      .time = 1,
                                      .delay = 0.25f,
                                      .ease = "easeOutElastic",
                                      .ignoreTimeScale = true});
    }
    show(Minmapcamera.get(), false);
}

void Leveltarget::Pauseit() {
    if (engine().timeScale() != 0) engine().setTimeScale(0);
}

void Leveltarget::Resume() {
    show(Pauseobj.get(), false);
    engine().setTimeScale(1);
}

void Leveltarget::GoHome() {
    // The menu must not open frozen.
    engine().setTimeScale(1);
    engine().loadScene("Menu");
}

void Leveltarget::ReplayRun() {
    engine().setTimeScale(1);
    RunChoice::levelName = engine().activeScene();
    engine().loadScene("Loading");
}

}  // namespace lr
