/*
 * Moves the camera in fixed physics steps through phases picked by boolean flags. start() opens
 * the first phase and chains delayed calls by name: Makeitenable after 4 s, then Isgo 2 s later,
 * so the last opening phase begins 6 s in. ShowFail() and ShowFinish() switch Cameraf off so that
 * it stops pulling on the same transform, and ResumeFollow() switches it on again. Each step runs
 * opening, fail and finish in that order, and a later one starts from the position the earlier one
 * left.
 */
#include "presentation/camcontrol.h"

#include <glm/gtc/quaternion.hpp>

#include "game/match_state.h"
#include "game/saved_keys.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/engine.h"
#include "platform/store/store_system.h"
#include "presentation/cameraf.h"
#include "presentation/ease_toward.h"

namespace lr {
namespace {
constexpr float kStartRate = 0.5f;
constexpr float kCloseInRate = 3.5f;
constexpr float kCloseInAhead = 4.0f;
constexpr glm::vec3 kGotoOffset{0, 5, 5};
constexpr float kGotoRate = 0.5f;
constexpr float kFailRate = 2.0f;
constexpr float kFinishRate = 15.0f;
}  // namespace

const HandlerTableBase* Camcontrol::handlers() const {
    // The names here have to match the strings given to invoke().
    static const HandlerTable<Camcontrol> table({
        {"Makeitenable", &Camcontrol::Makeitenable},
        {"Isgo", &Camcontrol::Isgo},
    });
    return &table;
}

void Camcontrol::onEnable() {
    applyStoredMute();
}

void Camcontrol::applyStoredMute() {
    AudioListener* listener = gameObject().getComponent<AudioListener>();
    StoreSystem* store = engine().system<StoreSystem>();
    if (!listener || !store) return;
    // A missing key reads as 0, so sound is on until a mute is stored.
    listener->setEnabled(store->store().getInt(SavedKeys::SoundMutedKey, 0) == 0);
}

void Camcontrol::start() {
    Mee = this;
    Isstart = true;
    Islevelfail = false;
    invoke("Makeitenable", 4.0f);
}

void Camcontrol::onDestroy() {
    // Cleared only while it still points here, so a camera destroyed after its successor has
    // started leaves the new pointer alone.
    if (Mee == this) Mee = nullptr;
}

void Camcontrol::Makeitenable() {
    Isstart = false;
    Ismoving = true;
    failPoint = engine().find("Failposition");
    character = engine().findWithTag("Character");
    if (!character) character = engine().findWithTag("Player");
    log().write(std::string("player exists") + (failPoint ? failPoint->name() : std::string()));
    invoke("Isgo", 2.0f);
}

void Camcontrol::Isgo() {
    Ismoving = false;
    // Nothing in this class clears the flag, so this pull also runs beneath the fail and finish
    // steps.
    Isgoto = true;
}

void Camcontrol::ShowFail() {
    if (Cameraf::Mee) Cameraf::Mee->setEnabled(false);
    // The flag moves nothing until Makeitenable() has found failPoint.
    Islevelfail = true;
}

void Camcontrol::ResumeFollow() {
    if (Cameraf::Mee) Cameraf::Mee->setEnabled(true);
    Islevelfail = false;
}

void Camcontrol::ShowFinish() {
    raceFinished = true;
    if (Cameraf::Mee) Cameraf::Mee->setEnabled(false);
    // The display lives in the runner, which builds on this folder: reach it by name.
    if (GameObject* hud = engine().find("Leveltarget")) hud->sendMessage("ShowFinishButton");
}

void Camcontrol::fixedUpdate() {
    const float dt = time().fixedDeltaTime;
    openingStep(dt);
    if (Islevelfail && failPoint) {
        transform().setPosition(
            easeToward(transform().position(), failPoint->transform().position(), kFailRate, dt));
        if (character) transform().lookAt(character->transform().position());
    }
    finishStep(dt);
}

void Camcontrol::openingStep(float dt) {
    Transform& t = transform();
    // The flags are tested in this order, so the earlier phase wins if two are set.
    if (Isstart) {
        if (Pos1)
            t.setPosition(easeToward(t.position(), Pos1->transform().position(), kStartRate, dt));
    } else if (Ismoving) {
        if (!character) return;
        glm::vec3 p = t.position();
        // Only z changes. With the character at z 100 the goal is 104; from z 94 a 0.02 s step
        // covers 0.07 of the gap of 10 and gives 94.7.
        p.z =
            easeToward(p.z, character->transform().position().z + kCloseInAhead, kCloseInRate, dt);
        t.setPosition(p);
    } else if (Isgoto) {
        if (!character) return;
        // The parent's position is used when there is one, so the character's own movement under
        // it does not shake the view.
        Transform* parent = character->transform().parent();
        const glm::vec3 P = parent ? parent->position() : character->transform().position();
        t.setPosition(easeToward(t.position(), P + kGotoOffset, kGotoRate, dt));
        t.lookAt(P);
    }
}

void Camcontrol::finishStep(float dt) {
    const GameState state = MatchState::MyGameState;
    if (!raceFinished || !(state == GameState::Finished || state == GameState::InRankingPage))
        return;
    if (!EndCamPos) return;
    log().write("tarntm smoothfallow GameState.Finished");
    Transform& t = transform();
    const Transform& end = EndCamPos->transform();
    t.setPosition(easeToward(t.position(), end.position(), kFinishRate, dt));
    // The turn takes the same share as the move, so both settle together: 15 × 0.02 s is 0.3 of
    // what is left.
    t.setRotation(glm::slerp(t.rotation(), end.rotation(), easeShare(kFinishRate, dt)));
}

}  // namespace lr
