/*
 * Runs one mission of each type from start to completion, with the event met in the scene and not
 * reported by hand. The test stores the mission in the first slot, builds the mission objects and
 * starts the run, then meet() sets out or performs what that type needs. Most events are triggers
 * placed ahead in the rider's lane, which are met as rideUntilComplete() goes on riding; the word
 * and the slide are acted out at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "runner/checkslope.h"
#include "runner/lettergenerator.h"
#include "runner/leveltarget.h"
#include "runner/missionselection.h"
#include "runner/missiontarget.h"
#include "runner/obstaclecleared.h"
#include "runner/player.h"
#include "tests/runner/missions/mission_fixture.h"

namespace lr::test {
namespace {

// Each kind of run event, met the way a run meets it, completes the mission of its type.
struct EventCase {
    const char* name;
    int type;
    const char* target;
};

class MissionEvent : public MissionTest, public ::testing::WithParamInterface<EventCase> {
protected:
    /// Something `ahead` metres before the rider in its lane.
    glm::vec3 ahead(float metres) const {
        const glm::vec3 p = rider->transform().position();
        return {p.x, p.y, p.z + metres};
    }
    /// Rides until the mission completes or `seconds` pass.
    bool rideUntilComplete(double seconds) {
        // Time is counted in virtual frames. The loop stops at the first frame in which the
        // mission is completing, so that state cannot come and go unseen.
        for (double t = 0; t < seconds && !missions->completing(); t += Engine::kVirtualFrame)
            frames(1);
        return missions->completing();
    }
    void meet(int type);
    void slideUnder();
    void clearByRamp();
    void collectWord();
};

void MissionEvent::slideUnder() {
    // The slope sensor, carried onto the bar while the rider slides.
    GameObject& sensor = engine.createObject("SlopeSensor");
    sensor.addComponent<BoxCollider>().setIsTrigger(true);
    sensor.addComponent<Rigidbody>().setIsKinematic(true);
    sensor.addComponent<checkslope>();
    // At x = 60 the bar is far from the rider's lane, so the rider itself cannot run into it; only
    // the sensor touches it.
    GameObject& bar =
        solid("Barrier", "Obstacle", {60, 3, 0}, glm::vec3(2), Player::kSlideObstacleLayer);
    frames(1);
    swipe(Key::Down);
    // A failed ASSERT leaves this helper only, not the test, which then fails again when the
    // mission does not complete.
    ASSERT_TRUE(rider->Isslide);
    sensor.transform().setPosition(bar.transform().position());
    frames(2);
}

void MissionEvent::clearByRamp() {
    trigger("Jumper", "Jumper", ahead(25), {4, 4, 2});
    // The mark stands 15 units beyond the ramp and is 60 high, so the rider goes through it at
    // whatever height the jump has reached.
    GameObject& over = trigger("Clearmark", "Untagged", ahead(40), {8, 60, 4});
    over.addComponent<Obstaclecleared>();
}

void MissionEvent::collectWord() {
    // KOVAL needs five touches and the loop allows eight. The wait after each has to outlast
    // kNextLetterSeconds, since the pick-up is hidden until then and could not be touched.
    for (int i = 0; i < 8 && !letters->Isfinished; ++i) {
        touchLetter();
        runFor(Lettergenerator::kNextLetterSeconds + 0.1);
    }
}

void MissionEvent::meet(int type) {
    switch (type) {
        case Missionselection::kDistance:
            return;  // riding on is the event
        case Missionselection::kCoins:
            // Three coins, just enough for the target of "3" in the case list.
            for (float z : {20.0f, 30.0f, 40.0f}) trigger("Coin_new", "Coin", ahead(z));
            return;
        case Missionselection::kWord:
            return collectWord();
        case Missionselection::kDouble:
            trigger("DoubleCoins", "Double", ahead(30));
            return;
        case Missionselection::kMagnet:
            trigger("MagnetPickup", "Magnet", ahead(30));
            return;
        case Missionselection::kBooster:
            trigger("Rocket", "Booster", ahead(30));
            return;
        case Missionselection::kKey:
            trigger("KeyPickup", "Key", ahead(30));
            return;
        case Missionselection::kShield:
            // Unlike the pick-ups above, the shield has no tag of its own: it is "Untagged", so
            // the object's name has to be right.
            trigger("Shield", "Untagged", ahead(30));
            return;
        case Missionselection::kSlide:
            return slideUnder();
        case Missionselection::kJump:
            return clearByRamp();
        default:
            return;
    }
}

TEST_P(MissionEvent, CompletesTheMissionOfItsType) {
    const EventCase& c = GetParam();
    // The slot must be stored before the missions are added, as they read it when they start.
    storeSlot(Missiontarget::kFirstSlot, c.type, c.target);
    addMissions();
    startRun();
    // Stops the test if another mission is showing, since meet() would then act out an event that
    // mission does not count.
    ASSERT_EQ(missions->Showntype, c.type);
    EXPECT_FALSE(missions->completing());
    meet(c.type);
    EXPECT_TRUE(rideUntilComplete(30)) << missions->Description << ": " << missions->progressText();
    // Types count from 1 and the flags from 0, so type 10 is found at index 9.
    EXPECT_EQ(missions->Doneflags[static_cast<std::size_t>(c.type - 1)], 1);
}

// The last argument names each test by its kind, such as "Coins", in place of an index. GoogleTest
// needs these names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, MissionEvent,
                         ::testing::Values(EventCase{"Distance", 1, "100"},
                                           EventCase{"Coins", 2, "3"},
                                           EventCase{"Word", 3, "KOVAL"},
                                           EventCase{"Double", 4, "1"}, EventCase{"Magnet", 5, "1"},
                                           EventCase{"Booster", 6, "1"}, EventCase{"Key", 7, "1"},
                                           EventCase{"Shield", 8, "1"}, EventCase{"Slide", 9, "1"},
                                           EventCase{"Jump", 10, "1"}),
                         [](const auto& kind) { return std::string(kind.param.name); });

}  // namespace
}  // namespace lr::test
