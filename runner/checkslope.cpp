/*
 * Turns trigger contacts into two separate effects. Slope tags tilt the rider model on entry and
 * level it on exit, while obstacles on the counted layer go to countObstacle, which reads the live
 * Player's slide and jump flags, credits the slide mission and passes achievements to unlock. The
 * counters last as long as this sensor does.
 */
#include "runner/checkslope.h"

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/services/game_services.h"
#include "runner/missionselection.h"
#include "runner/missiontarget.h"
#include "runner/player.h"
#include "services/gs_config.h"

namespace lr {

void checkslope::awake() {
    Mee = this;
}

void checkslope::start() {
    if (!chara) chara = engine().find("chara");
    if (!chara) {
        log().write(
            "checkslope: no object named \"chara\" to tilt on slopes; name the rider "
            "model so");
    }
}

void checkslope::onDestroy() {
    // If another sensor has woken since, Mee belongs to that one and must survive this
    // destruction.
    if (Mee == this) Mee = nullptr;
}

void checkslope::tilt(float degrees) {
    if (chara) chara->transform().setLocalEulerAngles({degrees, 0, 0});
}

void checkslope::onTriggerEnter(Collider& other) {
    GameObject& object = other.gameObject();
    if (object.compareTag("Slope")) {
        Isslope = true;
        tilt(-kTilt);
    }
    if (object.compareTag("Downslope")) tilt(kTilt);
    if (object.compareTag("Obstacle") && object.layer() == kCountedLayer) countObstacle();
}

void checkslope::onTriggerExit(Collider& other) {
    GameObject& object = other.gameObject();
    if (object.compareTag("Slope")) {
        Isslope = false;
        tilt(0);
    }
    if (object.compareTag("Downslope")) tilt(0);
}

void checkslope::countObstacle() {
    const Player* rider = Player::Mee;
    if (!rider) return;
    if (rider->Isslide && Missiontarget::Mee)
        Missiontarget::Mee->Collected(Missionselection::kSlide);
    // The increment sits behind the slide test, so other contacts leave the count alone; a count
    // of 9 becomes 10 here and unlocks.
    if (rider->Isslide && ++Slidecount >= kObstaclesForAchievement) unlock(GSConfig::ACH_1);
    if (rider->Isjump && ++Jumpcount >= kObstaclesForAchievement) unlock(GSConfig::ACH_2);
}

void checkslope::unlock(std::string_view achievement) {
    if (GameServices* services = engine().system<GameServices>()) {
        services->unlockAchievement(achievement);
        return;
    }
    // Each obstacle from the tenth on comes back here, so the flag keeps the log to one line.
    if (!warnedNoServices_) {
        log().write("checkslope: no GameServices on this engine, achievement " +
                    std::string(achievement) + " not recorded; add one at start-up");
    }
    warnedNoServices_ = true;
}

}  // namespace lr
