/*
 * Checks what a player sees when a coin is taken, namely the burst, the flash and the floating
 * text, and the sensor that moves coins out of water. Physics steps bring the rider or the water
 * into contact, and engine frames run the timers. Lifetimes are checked just before and just after
 * their end, counted from a clock reading taken once the effect exists.
 */
#include <gtest/gtest.h>

#include "platform/core/alpha_target.h"
#include "platform/physics/box_collider.h"
#include "runner/coin3deffect.h"
#include "runner/coincheck.h"
#include "runner/coineffect.h"
#include "runner/coineffectspawn.h"
#include "tests/runner/pickups/pickups_fixture.h"

namespace lr::test {
namespace {

/// Something a fade can act on, as a text mesh is in the game.
class Faded : public Component, public AlphaTarget {
public:
    float alpha() const override { return value; }
    void setAlpha(float a) override { value = a; }
    // Starts opaque, so a later 0 can only come from the fade acting on it.
    float value = 1.0f;
};

class CoinEffectTest : public PickupsTest {
protected:
    // Registers a bare object under the resource name that coineffect asks for. A test that skips
    // this call gets the failed lookup instead.
    void registerBurst() {
        engine.prefabs().add("CoinEffect",
                             [](Engine& e) -> GameObject& { return e.createObject("CoinBurst"); });
    }

    GameObject& coin(const glm::vec3& at) {
        GameObject& c = box("Coin_new", "Coin", at, glm::vec3(1), true);
        // The coin is turned a quarter round, so a burst that ignored its rotation would fail the
        // comparison.
        c.transform().setRotation(Transform::fromEuler({0, 90, 0}));
        c.addComponent<coineffect>();
        return c;
    }
};

TEST_F(CoinEffectTest, RiderTouchingACoinMakesABurstAboveItThatLastsOneSecond) {
    registerBurst();
    GameObject& c = coin({0, 1, 20});
    steps(2);
    EXPECT_EQ(engine.find("CoinBurst"), nullptr) << "made before the rider touched the coin";

    moveRider({0, 1, 20});
    steps(1);
    GameObject* burst = engine.find("CoinBurst");
    ASSERT_NE(burst, nullptr);
    const double made = engine.time().time;
    // The coin lies at y 1 and the burst appears two units above it, at y 3.
    EXPECT_EQ(burst->transform().position(), glm::vec3(0, 3, 20));
    // Two unit quaternions with a dot product of 1 stand for the same rotation.
    EXPECT_NEAR(glm::dot(burst->transform().rotation(), c.transform().rotation()), 1.0f, 1e-5f);
    runUntil(made + 0.9);
    EXPECT_NE(engine.find("CoinBurst"), nullptr);
    runUntil(made + 1.1);
    EXPECT_EQ(engine.find("CoinBurst"), nullptr);
}

TEST_F(CoinEffectTest, MissingBurstResourceIsAWiringFaultNotACrash) {
    coin({0, 1, 0});
    steps(2);
    EXPECT_TRUE(engine.log().contains("instantiate(\"CoinEffect\")"));
    // One error is counted, and the steps run to their end without the burst.
    EXPECT_EQ(engine.log().contractErrors(), 1);
    engine.log().clear();
}

TEST_F(CoinEffectTest, FlashHidesOneSecondAfterEachShowing) {
    GameObject& flash = engine.createObject("Coineffect");
    flash.addComponent<coineffectspawn>();
    engine.frame(Engine::kVirtualFrame);
    const double shown = engine.time().time;
    runUntil(shown + 0.5);
    EXPECT_TRUE(flash.activeSelf());
    // Hidden early and shown again: the first showing's timer must not cut the second short.
    flash.setActive(false);
    engine.frame(Engine::kVirtualFrame);
    flash.setActive(true);
    const double again = engine.time().time;
    // A timer left from the first showing would fire about half a second after the second one,
    // well before this check at 0.9 s.
    runUntil(again + 0.9);
    EXPECT_TRUE(flash.activeSelf());
    runUntil(again + 1.1);
    EXPECT_FALSE(flash.activeSelf());
}

TEST_F(CoinEffectTest, FloatingTextRisesFadesAndIsGoneAfterTwoSeconds) {
    GameObject& burst = engine.createObject("CoinBurst");
    burst.transform().setPosition({0, 3, 20});
    GameObject& text = engine.createObject("Plusone");
    text.transform().setParent(&burst.transform(), false);
    Faded& fade = text.addComponent<Faded>();
    text.addComponent<coin3Deffect>();
    engine.frame(Engine::kVirtualFrame);
    const double started = engine.time().time;

    runUntil(started + 0.75);
    // The parent stands at y 3, so a local rise of 8 puts the text at world height 11. By 0.75 s
    // it has risen that far and its alpha is 0, long before it is removed at two seconds.
    EXPECT_NEAR(text.transform().localPosition().y, 8.0f, 1e-4f);
    EXPECT_NEAR(text.transform().position().y, 11.0f, 1e-4f) << "the rise is in local space";
    EXPECT_FLOAT_EQ(fade.value, 0.0f);
    runUntil(started + 1.9);
    EXPECT_NE(engine.find("CoinBurst/Plusone"), nullptr);
    runUntil(started + 2.1);
    EXPECT_EQ(engine.find("CoinBurst/Plusone"), nullptr);
}

// A coin dropped into water moves on until it is out; one that already found its place
// stays even if water reaches it later.
TEST_F(CoinEffectTest, CoinSensorMovesItsCoinOutOfFluidUntilItHasCollided) {
    // The ground's top is at y 0, and the water reaches from z 47 to 53. A row at z 30 therefore
    // lands dry, while one at z 50 starts in the water.
    box("Ground", "Ground", {0, -2, 0}, {40, 4, 400});
    box("Water", "Fluid", {0, 1, 50}, {10, 6, 6}, true);

    GameObject& settled = engine.createObject("Coinrow");
    settled.transform().setPosition({0, 1, 30});
    body(settled, false);
    GameObject& settledSensor = engine.createObject("Check");
    settledSensor.transform().setParent(&settled.transform(), false);
    // The collider and the check sit on a child, while the body is on the row, so it is the whole
    // row that has to move.
    settledSensor.addComponent<BoxCollider>();
    CoinCheck& settledCheck = settledSensor.addComponent<CoinCheck>();
    runFor(0.5);
    ASSERT_TRUE(settledCheck.Iscollided) << "resting on the ground is its first collision";

    GameObject& wet = engine.createObject("Coinrow2");
    // Placed off the centre line, so that the move back to x 0 shows as well as the one along z.
    wet.transform().setPosition({3, 4, 50});
    body(wet, false);
    GameObject& wetSensor = engine.createObject("Check");
    wetSensor.transform().setParent(&wet.transform(), false);
    wetSensor.addComponent<BoxCollider>();
    wetSensor.addComponent<CoinCheck>();
    steps(3);
    EXPECT_NEAR(wet.transform().position().x, 0.0f, 1e-4f);
    // At z 60 or more the row is well past the water's far edge at 53.
    EXPECT_GE(wet.transform().position().z, 60.0f);

    settled.transform().setPosition({0, 1, 50});  // the water comes to it
    steps(3);
    // Same water, same z as the wet row, but Iscollided was already true when the water arrived,
    // so the row is not moved on.
    EXPECT_NEAR(settled.transform().position().z, 50.0f, 1e-3f);
}

}  // namespace
}  // namespace lr::test
