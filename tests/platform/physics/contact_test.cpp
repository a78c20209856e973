// Contact calls: triggers, collisions, the layer switch, and handlers that change the world.
#include "platform/physics/capsule_collider.h"
#include "tests/platform/physics/physics_fixture.h"

namespace lr::test {
namespace {

// Lines of `lines` that start with `prefix`, in order.
std::vector<std::string> only(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& l : lines) {
        if (l.rfind(prefix, 0) == 0) out.push_back(l.substr(prefix.size()));
    }
    return out;
}

// Enter, then only Stays, then Exit, each naming `other`; returns the number of Stays.
int expectOneVisit(const std::vector<std::string>& lines, const std::string& kind,
                   const std::string& other) {
    EXPECT_GE(lines.size(), 2u);
    if (lines.size() < 2) return 0;
    EXPECT_EQ(lines.front(), kind + "Enter " + other);
    EXPECT_EQ(lines.back(), kind + "Exit " + other);
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        EXPECT_EQ(lines[i], kind + "Stay " + other) << "line " << i;
    }
    return static_cast<int>(lines.size()) - 2;
}

TEST_F(PhysicsTest, BodyCrossingTriggerGetsOneEnterStaysAndOneExit) {
    GameObject& gate = staticBox("gate", {0, 0, 0}, {2, 2, 2}, true);
    GameObject& ballObject = engine.createObject("ball");
    ballObject.transform().setPosition({-3, 0, 0});
    ballObject.addComponent<SphereCollider>().setRadius(0.5f);
    Rigidbody& ball = ballObject.addComponent<Rigidbody>();
    ball.setUseGravity(false);
    ball.setVelocity({5, 0, 0});
    std::vector<std::string> lines;
    record(gate, lines, "gate: ");
    record(ballObject, lines, "ball: ");
    steps(60);  // 6 m: from well before to well past the gate
    ASSERT_GT(ball.position().x, 2.0f);
    // Overlapping while the centre is within 1.5 m of the gate's: 3 m at 5 m/s, 30 steps.
    const int gateStays = expectOneVisit(only(lines, "gate: "), "Trigger", "ball");
    const int ballStays = expectOneVisit(only(lines, "ball: "), "Trigger", "gate");
    EXPECT_NEAR(gateStays, 29, 1);
    EXPECT_EQ(ballStays, gateStays);
    // The trigger's side hears first (it was made first), step after step.
    EXPECT_EQ(lines[0], "gate: TriggerEnter ball");
    EXPECT_EQ(lines[1], "ball: TriggerEnter gate");
    // The trigger did not stop the ball.
    EXPECT_FLOAT_EQ(ball.velocity().x, 5.0f);
}

TEST_F(PhysicsTest, CollisionReportsPointsNormalAndImpactVelocityToBothSides) {
    GameObject& floor = staticBox("floor", {0, -0.5f, 0}, {10, 1, 10});
    Rigidbody& box = dynamicBox("box", {0, 2, 0});
    std::vector<std::string> lines;
    ContactRecorder& floorRec = record(floor, lines, "floor: ");
    ContactRecorder& boxRec = record(box.gameObject(), lines, "box: ");
    steps(60);
    ASSERT_EQ(boxRec.count("CollisionEnter"), 1);
    EXPECT_EQ(floorRec.count("CollisionEnter"), 1);
    EXPECT_GT(boxRec.count("CollisionStay"), 10);
    EXPECT_EQ(boxRec.count("CollisionExit"), 0);
    // Resting face down: four corner points, the normal pointing from the floor to the box.
    ASSERT_FALSE(boxRec.lastNormals.empty());
    for (const glm::vec3& n : boxRec.lastNormals) EXPECT_NEAR(n.y, 1.0f, 1e-3f);
    for (const glm::vec3& n : floorRec.lastNormals) EXPECT_NEAR(n.y, -1.0f, 1e-3f);
    // It fell 1.5 m: about 5.4 m/s downward when it struck, the floor's view the reverse.
    EXPECT_NEAR(boxRec.lastRelativeVelocity.y, 5.4f, 0.3f);
    EXPECT_NEAR(floorRec.lastRelativeVelocity.y, -5.4f, 0.3f);
    // Lifted off, it reports one Exit to each.
    box.setPosition({0, 5, 0});
    steps(2);
    EXPECT_EQ(boxRec.count("CollisionExit"), 1);
    EXPECT_EQ(floorRec.count("CollisionExit"), 1);
}

struct LayerCase {
    const char* name;
    bool trigger;
};

class LayerSwitchTest : public PhysicsTest, public ::testing::WithParamInterface<LayerCase> {};

// A ball touching a box on another layer. Switching the pair of layers off ends the contact
// at the next step with one Exit to each side, and nothing after; switching it back on starts
// it again at the next step.
TEST_P(LayerSwitchTest, SwitchStopsContactAndSwitchingBackRestoresIt) {
    const bool trigger = GetParam().trigger;
    constexpr int kBallLayer = 8;
    constexpr int kBoxLayer = 9;
    GameObject& box = staticBox("box", {0, -0.5f, 0}, {4, 1, 4}, trigger, kBoxLayer);
    GameObject& ballObject = engine.createObject("ball");
    ballObject.setLayer(kBallLayer);
    // Inside the trigger, or resting on the solid box.
    const glm::vec3 rest = trigger ? glm::vec3(0, -0.5f, 0) : glm::vec3(0, 0.5f, 0);
    ballObject.transform().setPosition(rest);
    ballObject.addComponent<SphereCollider>().setRadius(0.5f);
    Rigidbody& ball = ballObject.addComponent<Rigidbody>();
    ball.setUseGravity(!trigger);
    std::vector<std::string> lines;
    record(box, lines, "box: ");
    record(ballObject, lines, "ball: ");
    const std::string kind = trigger ? "Trigger" : "Collision";
    steps(10);
    ASSERT_EQ(count(lines, "ball: " + kind + "Enter box"), 1);
    ASSERT_EQ(count(lines, "ball: " + kind + "Stay box"), 9);

    lines.clear();
    world.ignoreLayerCollision(kBoxLayer, kBallLayer);  // either order names the pair
    EXPECT_TRUE(world.getIgnoreLayerCollision(kBallLayer, kBoxLayer));
    steps(1);
    EXPECT_EQ(lines, (std::vector<std::string>{"box: " + kind + "Exit ball",
                                               "ball: " + kind + "Exit box"}));
    steps(30);
    EXPECT_EQ(lines.size(), 2u);
    if (!trigger) {
        EXPECT_LT(ball.position().y, -0.5f);  // it fell through
        ball.setPosition(rest);
        ball.setVelocity(glm::vec3(0.0f));
    }

    lines.clear();
    world.ignoreLayerCollision(kBallLayer, kBoxLayer, false);
    steps(1);
    EXPECT_EQ(lines, (std::vector<std::string>{"box: " + kind + "Enter ball",
                                               "ball: " + kind + "Enter box"}));
    steps(20);
    EXPECT_EQ(count(lines, "ball: " + kind + "Stay box"), 20);
    if (!trigger) {
        EXPECT_GT(ball.position().y, 0.4f);  // held up again
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, LayerSwitchTest,
                         ::testing::Values(LayerCase{"solid", false}, LayerCase{"trigger", true}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(PhysicsTest, IgnoredLayersNeverMeet) {
    world.ignoreLayerCollision(3, 4);
    staticBox("floor", {0, -0.5f, 0}, {4, 1, 4}, false, 3);
    GameObject& gate = staticBox("gate", {0, 3, 0}, {2, 2, 2}, true, 3);
    std::vector<std::string> lines;
    record(gate, lines);
    Rigidbody& ball = dynamicBox("ball", {0, 6, 0}, glm::vec3(1.0f), 4);
    record(ball.gameObject(), lines);
    steps(80);
    EXPECT_LT(ball.position().y, -1.0f);
    EXPECT_TRUE(lines.empty()) << lines.front();
}

// Destroys or switches off whatever it touches, from inside the call, sparing one layer.
class Remover : public Component {
public:
    bool deactivate = false;
    int spareLayer = -1;
    int calls = 0;
    void onCollisionEnter(const Collision& c) override { remove(c.gameObject()); }
    void onCollisionStay(const Collision& c) override { remove(c.gameObject()); }

private:
    void remove(GameObject& other) {
        if (other.layer() == spareLayer) return;
        ++calls;
        if (deactivate) {
            other.setActive(false);
        } else {
            engine().destroy(other);
        }
    }
};

struct RemoveCase {
    const char* name;
    bool deactivate;
};

class RemoveInHandlerTest : public PhysicsTest, public ::testing::WithParamInterface<RemoveCase> {};

// Three boxes resting side by side on a floor and inside a trigger: when the floor's handler
// removes each box, the box still has pairs with the trigger and its neighbours waiting to be
// delivered in the same step. The step must finish, the survivor keeps working, and the
// removed boxes are heard of no more (bar the Exit of a box that was only switched off).
TEST_P(RemoveInHandlerTest, HandlerRemovingTheOtherObjectDoesNotDisturbTheStep) {
    constexpr int kKeeperLayer = 5;
    GameObject& floor = staticBox("floor", {0, -0.5f, 0}, {20, 1, 20});
    Remover& remover = floor.addComponent<Remover>();
    remover.deactivate = GetParam().deactivate;
    remover.spareLayer = kKeeperLayer;
    GameObject& gate = staticBox("gate", {0, 0.5f, 0}, {6, 1, 2}, true);
    std::vector<std::string> lines;
    record(gate, lines, "gate: ");
    for (int i = 0; i < 3; ++i) {
        Rigidbody& b = dynamicBox("box" + std::to_string(i), {-1.0f + i * 1.0f, 0.5f, 0});
        record(b.gameObject(), lines, b.gameObject().name() + ": ");
    }
    Rigidbody& keeper = dynamicBox("keeper", {6, 0.5f, 0}, glm::vec3(1.0f), kKeeperLayer);
    ContactRecorder& keeperRec = record(keeper.gameObject(), lines, "keeper: ");
    const std::size_t collidersBefore = world.colliderCount();

    steps(1);
    EXPECT_EQ(remover.calls, 3);
    EXPECT_EQ(count(lines, "gate: TriggerEnter box1"), 1);  // delivered after the removal
    steps(1);
    EXPECT_EQ(world.colliderCount(), collidersBefore - 3);
    EXPECT_EQ(engine.find("box1"), nullptr);
    if (GetParam().deactivate) {
        EXPECT_EQ(count(lines, "gate: TriggerExit box1"), 1);
    }

    lines.clear();
    steps(20);
    EXPECT_EQ(remover.calls, 3);
    for (const std::string& l : lines) EXPECT_EQ(l.find("box"), std::string::npos) << l;
    EXPECT_EQ(count(lines, "keeper: CollisionStay floor"), 20);
    EXPECT_EQ(keeperRec.count("CollisionEnter"), 1);
    EXPECT_EQ(keeperRec.count("CollisionExit"), 0);
    EXPECT_NEAR(keeper.position().y, 0.5f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Removals, RemoveInHandlerTest,
                         ::testing::Values(RemoveCase{"destroy", false},
                                           RemoveCase{"deactivate", true}),
                         [](const auto& c) { return std::string(c.param.name); });

struct InactiveCase {
    const char* name;
    bool disableComponent;  // or deactivate the object
    bool trigger;
};

class InactiveColliderTest : public PhysicsTest,
                             public ::testing::WithParamInterface<InactiveCase> {};

// A collider that is switched off takes no part: bodies pass, rays miss, no calls. Switched
// back on, it works again.
TEST_P(InactiveColliderTest, TakesNoPartUntilSwitchedBackOn) {
    const InactiveCase& p = GetParam();
    GameObject& slab = staticBox("slab", {0, 2, 0}, {4, 1, 4}, p.trigger);
    std::vector<std::string> lines;
    record(slab, lines, "slab: ");
    auto switchOn = [&](bool on) {
        if (p.disableComponent) {
            slab.getComponent<BoxCollider>()->setEnabled(on);
        } else {
            slab.setActive(on);
        }
    };
    switchOn(false);
    Rigidbody& box = dynamicBox("box", {0, 5, 0});
    record(box.gameObject(), lines, "box: ");
    steps(1);
    EXPECT_FALSE(world.raycast({1.5f, 10, 0}, {0, -1, 0}));
    steps(60);
    EXPECT_LT(box.position().y, 1.0f);  // fell past it
    EXPECT_TRUE(lines.empty()) << lines.front();

    switchOn(true);
    box.setPosition({0, 5, 0});
    box.setVelocity(glm::vec3(0.0f));
    const auto hit = world.raycast({1.5f, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, &slab);
    steps(60);
    const std::string kind = p.trigger ? "Trigger" : "Collision";
    EXPECT_EQ(count(lines, "box: " + kind + "Enter slab"), 1);
    if (!p.trigger) {
        EXPECT_NEAR(box.position().y, 3.0f, 0.02f);
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, InactiveColliderTest,
                         ::testing::Values(InactiveCase{"inactiveObject", false, false},
                                           InactiveCase{"inactiveTrigger", false, true},
                                           InactiveCase{"disabledCollider", true, false}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(PhysicsTest, ChildColliderReportsToItsOwnObjectAndToItsBody) {
    GameObject& floor = staticBox("floor", {0, -0.5f, 0}, {10, 1, 10});
    GameObject& board = engine.createObject("board");
    board.transform().setPosition({0, 2, 0});
    Rigidbody& body = board.addComponent<Rigidbody>();
    GameObject& deck = engine.createObject("deck");
    deck.transform().setParent(&board.transform(), false);
    deck.addComponent<BoxCollider>().setSize({2, 0.2f, 0.6f});
    std::vector<std::string> lines;
    record(floor, lines, "floor: ");
    record(deck, lines, "deck: ");
    record(board, lines, "board: ");
    steps(60);
    EXPECT_EQ(deck.getComponent<BoxCollider>()->attachedRigidbody(), &body);
    EXPECT_NEAR(body.position().y, 0.1f, 0.02f);  // the deck's box holds the body up
    // The floor hears the deck; the deck's object, then the body's, hear the floor.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "floor: CollisionEnter deck");
    EXPECT_EQ(lines[1], "deck: CollisionEnter floor");
    EXPECT_EQ(lines[2], "board: CollisionEnter floor");
    EXPECT_EQ(count(lines, "board: CollisionStay floor"),
              count(lines, "deck: CollisionStay floor"));
}

// Hears only the start and end of a touch; the Stays come from the base class's handler.
class EdgeCounter : public ContactRecorder {
public:
    int edges = 0;
    void onCollisionEnter(const Collision& c) override {
        ++edges;
        ContactRecorder::onCollisionEnter(c);
    }
};

// Listens for nothing but the end of a touch.
class ExitListener : public Component {
public:
    std::vector<std::string>* out = nullptr;
    void onCollisionExit(const Collision& c) override {
        out->push_back("exit " + c.gameObject().name());
    }
};

TEST_F(PhysicsTest, HandlersAreHeardWhereverInTheClassTheyAreDefined) {
    GameObject& floor = staticBox("floor", {0, -0.5f, 0}, {10, 1, 10});
    Rigidbody& box = dynamicBox("box", {0, 0.6f, 0});
    std::vector<std::string> lines;
    EdgeCounter& counter = box.gameObject().addComponent<EdgeCounter>();
    counter.out = &lines;
    std::vector<std::string> exits;
    floor.addComponent<ExitListener>().out = &exits;
    steps(20);
    EXPECT_EQ(counter.edges, 1);
    EXPECT_GT(count(lines, "CollisionStay floor"), 10);
    EXPECT_TRUE(exits.empty());
    box.gameObject().setActive(false);
    steps(1);
    EXPECT_EQ(exits, std::vector<std::string>{"exit box"});
}

TEST_F(PhysicsTest, ChildColliderOfInactiveChildIsNoPartOfTheBody) {
    staticBox("floor", {0, -0.5f, 0}, {10, 1, 10});
    Rigidbody& body = dynamicBox("body", {0, 3, 0});
    GameObject& leg = engine.createObject("leg");
    leg.transform().setParent(&body.transform(), false);
    leg.transform().setLocalPosition({0, -1.5f, 0});
    leg.addComponent<BoxCollider>().setSize({0.5f, 2, 0.5f});
    leg.setActive(false);
    steps(100);
    EXPECT_NEAR(body.position().y, 0.5f, 0.02f);  // rests on its own box, not on the leg
    leg.setActive(true);
    body.setPosition({0, 3, 0});
    steps(100);
    EXPECT_NEAR(body.position().y, 2.5f, 0.05f);  // now the leg holds it up
    // Back to one collider, then that one resized: the body's shape follows each change.
    leg.setActive(false);
    steps(60);
    EXPECT_NEAR(body.position().y, 0.5f, 0.02f);
    body.gameObject().getComponent<BoxCollider>()->setSize(glm::vec3(2.0f));
    steps(60);
    EXPECT_NEAR(body.position().y, 1.0f, 0.02f);
    const auto hit = world.raycast({0, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->rigidbody, &body);
    EXPECT_NEAR(hit->distance, 8.0f, 0.03f);
}

// A trigger carried by a kinematic body, held still against a wall 2 m thick whose near face
// is at x = -1: it overlaps exactly when its shape crosses that face, however deep it sinks.
struct OverlapCase {
    const char* name;
    float reach;  ///< how far the trigger's shape reaches from its centre along x
    void (*shape)(GameObject&);
};

class TriggerOverlapTest : public PhysicsTest, public ::testing::WithParamInterface<OverlapCase> {
protected:
    /// Trigger and Stay lines the wall hears in 10 steps with the trigger's centre at x.
    int staysAt(float x) {
        GameObject& probe = engine.createObject("probe");
        probe.transform().setPosition({x, 0, 0});
        GetParam().shape(probe);
        probe.getComponent<Collider>()->setIsTrigger(true);
        probe.addComponent<Rigidbody>().setIsKinematic(true);
        lines.clear();
        steps(10);
        probe.setActive(false);
        steps(1);
        engine.destroy(probe);
        return count(lines, "TriggerStay probe");
    }
    void SetUp() override { record(staticBox("wall", {-2, 0, 0}, {2, 2, 2}), lines); }
    std::vector<std::string> lines;
};

TEST_P(TriggerOverlapTest, OverlapsExactlyWhileItCrossesTheFace) {
    const float reach = GetParam().reach;
    EXPECT_EQ(staysAt(-1 + reach + 0.05f), 0) << "5 cm short of the face";
    EXPECT_EQ(staysAt(-1 + reach - 0.05f), 9) << "5 cm into the wall";
    EXPECT_EQ(staysAt(-2.0f), 9) << "its centre at the wall's";
}

TEST_F(PhysicsTest, SphereTriggerOverlapsASphereExactlyWithinBothRadii) {
    GameObject& ball = engine.createObject("ball");
    ball.addComponent<SphereCollider>().setRadius(1.0f);
    GameObject& probe = engine.createObject("probe");
    probe.addComponent<SphereCollider>().setRadius(0.5f);
    probe.getComponent<Collider>()->setIsTrigger(true);
    probe.addComponent<Rigidbody>().setIsKinematic(true);
    std::vector<std::string> lines;
    record(ball, lines);
    for (const auto& [x, touching] : {std::pair{1.55f, false}, {1.45f, true}, {0.0f, true}}) {
        probe.transform().setPosition({x, 0, 0});
        steps(2);
        lines.clear();
        steps(1);
        EXPECT_EQ(count(lines, "TriggerStay probe"), touching ? 1 : 0) << "at x " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, TriggerOverlapTest,
    ::testing::Values(OverlapCase{"sphere", 0.5f,
                                  [](GameObject& o) {
                                      o.addComponent<SphereCollider>().setRadius(0.5f);
                                  }},
                      OverlapCase{"box", 0.4f,
                                  [](GameObject& o) {
                                      o.addComponent<BoxCollider>().setSize({0.8f, 1, 1});
                                  }},
                      OverlapCase{"capsule", 1.0f,
                                  [](GameObject& o) {
                                      auto& capsule = o.addComponent<CapsuleCollider>();
                                      capsule.setRadius(0.3f);
                                      capsule.setHeight(2.0f);
                                      capsule.setDirection(CapsuleCollider::Axis::X);
                                  }}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace lr::test
