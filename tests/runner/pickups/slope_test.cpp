/*
 * Checks what the slope sensor does as it enters and leaves ramps and obstacles. The fixture parks
 * the sensor at a home position clear of everything, and each test carries it into an object and
 * back, running physics steps so that the contacts are reported. Ramps are judged by the tilt of
 * the chara object, obstacles by the slide and jump counts and by the achievements that reach the
 * store.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/store/key_value_store.h"
#include "runner/checkslope.h"
#include "runner/player.h"
#include "services/gs_config.h"
#include "services/stored_game_services.h"
#include "tests/runner/pickups/pickups_fixture.h"

namespace lr::test {
namespace {

class SlopeTest : public PickupsTest {
protected:
    SlopeTest() {
        chara = &engine.createObject("chara");
        // The sensor rides with the rider but off its layer, so a slide still sees layer 9.
        GameObject& s = box("Slopesensor", "Untagged", kSensorHome, glm::vec3(1), true);
        body(s, true);
        sensor = &s.addComponent<checkslope>();
        engine.frame(Engine::kVirtualFrame);
    }

    /// Carries the sensor into `o` and back out again.
    void pass(GameObject& o) {
        // Two steps on each leg let the enter and then the exit be reported. Going home in between
        // is what makes the next pass over the same object a new entry.
        sensor->transform().setPosition(o.transform().position());
        steps(2);
        sensor->transform().setPosition(kSensorHome);
        steps(2);
    }

    // An Euler angle may come back in the range 0 to 360, where a tilt of -20 reads as 340. Angles
    // above 180 are brought down by 360, so 340 gives -20 again.
    float tiltAboutX() const {
        const float x = chara->transform().localEulerAngles().x;
        return x > 180.0f ? x - 360.0f : x;
    }

    static constexpr glm::vec3 kSensorHome{50, 1, 0};
    GameObject* chara = nullptr;
    checkslope* sensor = nullptr;
};

TEST_F(SlopeTest, RampsTiltTheRiderModelWhileItIsOnThem) {
    struct Case {
        const char* tag;
        float tilt;
        bool slope;
    };
    float z = 100;
    for (const Case c : {Case{"Slope", -20, true}, Case{"Downslope", 20, false}}) {
        SCOPED_TRACE(c.tag);
        // The increment puts the ramps at z 120 and 140, so their 4-wide boxes do not overlap and
        // the second case meets its own ramp alone.
        GameObject& ramp = box(c.tag, c.tag, {50, 1, z += 20}, glm::vec3(4), true);
        sensor->transform().setPosition(ramp.transform().position());
        steps(2);
        EXPECT_NEAR(tiltAboutX(), c.tilt, 1e-3f);
        // Both ramps tilt the model, but only the one tagged Slope raises this flag.
        EXPECT_EQ(sensor->Isslope, c.slope);
        sensor->transform().setPosition(kSensorHome);
        steps(2);
        EXPECT_NEAR(tiltAboutX(), 0.0f, 1e-3f);
        EXPECT_FALSE(sensor->Isslope);
    }
}

TEST_F(SlopeTest, TenthObstacleSlidUnderUnlocksTheAchievementInTheStore) {
    GameObject& low =
        box("Slidebar", "Obstacle", {50, 1, 30}, glm::vec3(2), false, Player::kSlideObstacleLayer);
    GameObject& high =
        box("Wall", "Obstacle", {50, 1, 40}, glm::vec3(2), false, Player::kObstacleLayer);
    const std::string key = StoredGameServices::keyFor(GSConfig::ACH_1);

    pass(low);  // not sliding: not counted
    player.Isslide = true;
    pass(high);  // not an obstacle to slide under
    // Had either pass above been counted, the count here would be more than 9 and the key would
    // already be stored.
    for (int i = 0; i < 9; ++i) pass(low);
    EXPECT_EQ(sensor->Slidecount, 9);
    EXPECT_FALSE(store().hasKey(key));
    pass(low);
    EXPECT_EQ(sensor->Slidecount, 10);
    EXPECT_EQ(store().getInt(key), 1);
    EXPECT_EQ(sensor->Jumpcount, 0);
    EXPECT_FALSE(store().hasKey(StoredGameServices::keyFor(GSConfig::ACH_2)));

    // The store writes through: a second open of the same file sees the unlock.
    const KeyValueStore reopened(store().file(), engine.log());
    EXPECT_EQ(reopened.getInt(key), 1);
}

TEST_F(SlopeTest, TenthObstacleJumpedUnlocksTheSecondAchievement) {
    GameObject& low =
        box("Slidebar", "Obstacle", {50, 1, 30}, glm::vec3(2), false, Player::kSlideObstacleLayer);
    player.Isjump = true;
    // The tenth pass unlocks and the eleventh asks again, which the log count below relies on.
    for (int i = 0; i < 11; ++i) pass(low);
    EXPECT_EQ(sensor->Jumpcount, 11);
    EXPECT_TRUE(services.isUnlocked(GSConfig::ACH_2));
    EXPECT_FALSE(services.isUnlocked(GSConfig::ACH_1));
    EXPECT_EQ(engine.log().count("achievement " + std::string(GSConfig::ACH_2) + " unlocked"), 1u)
        << "asking again after the tenth must not write again";
}

TEST_F(SlopeTest, EmptyAchievementIdIsLoggedAndNotStored) {
    // The number of keys is compared before and after, so a write under any new key would show.
    const std::size_t keys = store().values().size();
    services.unlockAchievement("");
    EXPECT_EQ(store().values().size(), keys);
    EXPECT_TRUE(engine.log().contains("unlockAchievement with an empty id ignored"));
    EXPECT_FALSE(services.isUnlocked(""));
}

}  // namespace
}  // namespace lr::test
