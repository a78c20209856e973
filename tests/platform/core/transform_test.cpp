/*
 * Checks Transform: Euler angles to rotation and back, the forward direction, positions through a
 * parent, and the calls watchers get. Vectors that come out of rotation maths are compared with a
 * tolerance, because rounding keeps them from being exact.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/core/engine.h"

namespace lr {
namespace {

void expectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, EulerAnglesRoundTripInZeroTo360) {
    struct Case {
        glm::vec3 in;
        glm::vec3 out;
    };
    // A rotation does not remember how it was written, so angles come back within one turn: -10 as
    // 350, 370 as 10. The case with three different angles fails if the two conversions disagree
    // on axis order.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},       {{0, 90, 0}, {0, 90, 0}},      {{0, -90, 0}, {0, 270, 0}},
        {{30, 45, 60}, {30, 45, 60}}, {{-10, 370, 5}, {350, 10, 5}}, {{0, 0, -45}, {0, 0, 315}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        expectNear(Transform::toEuler(Transform::fromEuler(c.in)), c.out);
    }
}

TEST(Transform, YawTurnsForwardTowardRightAsInALeftHandedWorld) {
    Engine engine;
    Transform& t = engine.createObject("t").transform();
    t.setEulerAngles({0, 90, 0});
    expectNear(t.forward(), {1, 0, 0});
}

TEST(Transform, ChildrenFollowParentsAndReparentingKeepsWorldPlace) {
    Engine engine;
    Transform& parent = engine.createObject("parent").transform();
    Transform& child = engine.createObject("child").transform();
    parent.setPosition({10, 0, 0});
    parent.setEulerAngles({0, 90, 0});
    parent.setLocalScale({2, 2, 2});
    // With false the child keeps its local values, so its scale of 1 becomes 2 in the world, as
    // checked further down.
    child.setParent(&parent, false);
    child.setLocalPosition({0, 0, 1});
    // The local point (0,0,1) is scaled to (0,0,2), turned by the 90 degree yaw to (2,0,0) and
    // moved by the parent's (10,0,0), giving (12,0,0).
    expectNear(child.position(), {12, 0, 0});
    expectNear(parent.inverseTransformPoint(child.position()), {0, 0, 1});

    // With true the world position and scale stay, though no parent supplies them any more.
    child.setParent(nullptr, true);
    expectNear(child.position(), {12, 0, 0});
    expectNear(child.lossyScale(), {2, 2, 2});
    EXPECT_FALSE(parent.setParent(&parent)) << "a transform cannot be its own parent";
}

struct MoveCounter final : TransformWatcher {
    int moves = 0;
    void transformMoved() override { ++moves; }
};

TEST(Transform, WatchersHearEveryMoveOfAnAncestor) {
    Engine engine;
    GameObject& root = engine.createObject("root");
    Transform& parent = root.transform();
    Transform& middle = engine.createObject("middle").transform();
    Transform& leaf = engine.createObject("leaf").transform();
    middle.setParent(&parent);
    leaf.setParent(&middle);
    MoveCounter counter;
    // Watches the leaf, two levels below the transform that is moved.
    leaf.addWatcher(counter);
    // The second move finds the tree dirty already: the watcher must still hear of it.
    parent.setPosition({0, 1, 0});
    parent.setPosition({0, 2, 0});
    EXPECT_EQ(counter.moves, 2);
    (void)leaf.position();
    parent.setLocalEulerAngles({0, 90, 0});
    EXPECT_EQ(counter.moves, 3);
    // Moved to another parent, it hears that parent's moves and no longer the old one's.
    Transform& other = engine.createObject("other").transform();
    leaf.setParent(&other);
    // Taken after the reparenting, so the test does not fix how many calls that step itself makes.
    const int afterReparent = counter.moves;
    parent.setPosition({0, 3, 0});
    other.setPosition({5, 0, 0});
    EXPECT_EQ(counter.moves, afterReparent + 1);
    // A new layer counts as a change the watcher follows.
    root.setLayer(3);
    // The root is no longer above the leaf, so of these two layer changes only the leaf's own is
    // heard.
    leaf.gameObject().setLayer(4);
    EXPECT_EQ(counter.moves, afterReparent + 2);
    // The counter is destroyed before the engine, so it also has to be removed before the test
    // ends.
    leaf.removeWatcher(counter);
    other.setPosition({6, 0, 0});
    EXPECT_EQ(counter.moves, afterReparent + 2);
}

}  // namespace
}  // namespace lr
