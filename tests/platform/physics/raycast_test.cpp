// Ray casts: length, layer mask, triggers, and what a hit reports.
#include <cmath>
#include <optional>

#include "platform/physics/capsule_collider.h"
#include "tests/platform/physics/physics_fixture.h"

namespace lr::test {
namespace {

struct RayCase {
    const char* name;
    float length;
    std::uint32_t mask;
    QueryTriggers triggers;
    const char* expected;  // null: no hit
    float distance;
};

class RaycastTest : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {};

// Along +z from the origin: a box on the "ignore ray casts" layer at 3, a trigger at 5, a box
// on layer 8 at 10, a body on layer 0 at 20. Each is 1 m deep, so faces are 0.5 m nearer.
TEST_P(RaycastTest, NearestAcceptedColliderWithinLength) {
    staticBox("unseen", {0, 0, 3}, glm::vec3(1.0f), false, kIgnoreRaycastLayer);
    staticBox("gate", {0, 0, 5}, glm::vec3(1.0f), true);
    staticBox("wall", {0, 0, 10}, glm::vec3(1.0f), false, 8);
    dynamicBox("crate", {0, 0, 20}).setUseGravity(false);
    staticBox("aside", {3, 0, 2}, glm::vec3(1.0f));  // off the ray
    steps(1);
    const RayCase& c = GetParam();
    const std::optional<RaycastHit> hit =
        world.raycast({0, 0, 0}, {0, 0, 2}, c.length, c.mask, c.triggers);
    if (!c.expected) {
        EXPECT_FALSE(hit) << hit->gameObject->name();
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name(), c.expected);
    EXPECT_EQ(hit->collider, hit->gameObject->getComponent<BoxCollider>());
    EXPECT_EQ(hit->rigidbody, hit->gameObject->getComponent<Rigidbody>());
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit->point.z, c.distance, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
}

constexpr std::uint32_t kLayer0 = 1u << 0;
constexpr std::uint32_t kLayer8 = 1u << 8;
constexpr QueryTriggers kWith = QueryTriggers::Collide;
constexpr QueryTriggers kWithout = QueryTriggers::Ignore;

INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastTest,
    ::testing::Values(
        RayCase{"triggersCount", kUnlimited, kDefaultRaycastLayers, kWith, "gate", 4.5f},
        RayCase{"triggersIgnored", kUnlimited, kDefaultRaycastLayers, kWithout, "wall", 9.5f},
        RayCase{"shortOfTheWall", 9.4f, kDefaultRaycastLayers, kWithout, nullptr, 0},
        RayCase{"justReachesTheWall", 9.6f, kDefaultRaycastLayers, kWithout, "wall", 9.5f},
        RayCase{"shortOfTheGate", 4.4f, kDefaultRaycastLayers, kWith, nullptr, 0},
        RayCase{"layer0Only", kUnlimited, kLayer0, kWithout, "crate", 19.5f},
        RayCase{"layer8Only", kUnlimited, kLayer8, kWith, "wall", 9.5f},
        RayCase{"ignoreLayerNamed", kUnlimited, kAllLayers, kWith, "unseen", 2.5f},
        RayCase{"noLayers", kUnlimited, 0u, kWith, nullptr, 0},
        RayCase{"zeroLength", 0.0f, kAllLayers, kWith, nullptr, 0}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(PhysicsTest, RaySeesTeleportsAtOnceAndSkipsWhatItStartsIn) {
    GameObject& box = staticBox("box", {0, 0, 5}, glm::vec3(2.0f));
    Rigidbody& body = dynamicBox("body", {0, 0, 50});
    body.setUseGravity(false);
    steps(1);
    body.setPosition({0, 0, 2});  // no step between
    auto hit = world.raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, &body.gameObject());
    EXPECT_NEAR(hit->distance, 1.5f, 1e-3f);
    // Starting inside the body, the ray sees the box behind it.
    hit = world.raycast({0, 0, 2}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, &box);
    EXPECT_NEAR(hit->distance, 2.0f, 1e-3f);
}

// A sphere of radius 1 at (0, 0, 5), a 2 m box turned 45 degrees about y at (10, 0, 5) and a
// capsule lying along x at (20, 0, 5): where rays from around them come in, and the normal.
TEST_F(PhysicsTest, RayMeetsSpheresTurnedBoxesAndOtherShapesWhereTheyAre) {
    GameObject& ball = engine.createObject("ball");
    ball.transform().setPosition({0, 0, 5});
    ball.addComponent<SphereCollider>().setRadius(1.0f);
    GameObject& box = staticBox("box", {10, 0, 5}, glm::vec3(2.0f));
    box.transform().setEulerAngles({0, 45, 0});
    GameObject& pill = engine.createObject("pill");
    pill.transform().setPosition({20, 0, 5});
    auto& capsule = pill.addComponent<CapsuleCollider>();
    capsule.setRadius(0.5f);
    capsule.setHeight(4.0f);
    capsule.setDirection(CapsuleCollider::Axis::X);
    steps(1);
    const float corner = std::sqrt(2.0f);  // how far the turned box's corner reaches out
    struct Case {
        glm::vec3 from, direction;
        const char* expected;  // null: no hit
        float distance;
        glm::vec3 normal;
    };
    for (const Case& c : {
             Case{{0, 0, 0}, {0, 0, 1}, "ball", 4, {0, 0, -1}},
             Case{{0, 3, 5}, {0, -1, 0}, "ball", 2, {0, 1, 0}},
             Case{{0.6f, 0, 0}, {0, 0, 1}, "ball", 5 - 0.8f, {0.6f, 0, -0.8f}},
             Case{{1.1f, 0, 0}, {0, 0, 1}, nullptr, 0, {}},
             Case{{0, 0, 5}, {0, 0, 1}, nullptr, 0, {}},  // from inside the ball
             Case{{9.5f, 0, 0}, {0, 0, 1}, "box", 5.5f - corner, {-0.7071f, 0, -0.7071f}},
             Case{{10.5f, 0, 0}, {0, 0, 1}, "box", 5.5f - corner, {0.7071f, 0, -0.7071f}},
             Case{{10, 5, 5}, {0, -1, 0}, "box", 4, {0, 1, 0}},
             Case{{21, 0, 0}, {0, 0, 1}, "pill", 4.5f, {0, 0, -1}},
         }) {
        const auto hit = world.raycast(c.from, c.direction, 50.0f);
        if (!c.expected) {
            EXPECT_FALSE(hit) << "from " << c.from.x << "," << c.from.y << "," << c.from.z;
            continue;
        }
        ASSERT_TRUE(hit) << c.expected;
        EXPECT_EQ(hit->gameObject->name(), c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 2e-3f) << c.expected;
        EXPECT_NEAR(glm::distance(hit->normal, c.normal), 0.0f, 2e-3f) << c.expected;
    }
}

TEST_F(PhysicsTest, BadRayIsLoggedAndHitsNothing) {
    staticBox("box", {0, 0, 5}, glm::vec3(2.0f));
    steps(1);
    EXPECT_FALSE(world.raycast({0, 0, 0}, {0, 0, 0}));
    EXPECT_FALSE(world.raycast({0, 0, 0}, {0, NAN, 1}));
    EXPECT_TRUE(engine.log().contains("raycast: the ray needs"));
}

}  // namespace
}  // namespace lr::test
