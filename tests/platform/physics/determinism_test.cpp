// Two identical runs give bit-identical poses and the same contact calls in the same order.
#include <cstring>

#include "tests/platform/physics/physics_fixture.h"

namespace lr::test {
namespace {

struct RunResult {
    std::vector<float> poses;  // position and rotation of every body, step after step
    std::vector<std::string> contacts;
};

// A pile of boxes and balls thrown onto a ramp and floor, through a trigger, with a body
// removed and another made part way through: enough for Bullet's solver order to matter.
RunResult run() {
    Engine engine(7);
    PhysicsWorld& world = engine.addSystem(std::make_unique<PhysicsWorld>(engine));
    world.setGravity({0, -100, 0});
    RunResult out;
    auto addStatic = [&](const std::string& name, glm::vec3 at, glm::vec3 size, bool trigger) {
        GameObject& o = engine.createObject(name);
        o.transform().setPosition(at);
        auto& box = o.addComponent<BoxCollider>();
        box.setSize(size);
        box.setIsTrigger(trigger);
        auto& rec = o.addComponent<ContactRecorder>();
        rec.out = &out.contacts;
        rec.prefix = name + ": ";
    };
    addStatic("floor", {0, -0.5f, 0}, {30, 1, 30}, false);
    addStatic("ramp", {0, 1, 5}, {6, 0.5f, 6}, false);
    engine.find("ramp")->transform().setRotation(
        glm::angleAxis(glm::radians(25.0f), glm::vec3(1, 0, 0)));
    addStatic("gate", {0, 1, -2}, {8, 2, 1}, true);
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 24; ++i) {
        GameObject& o = engine.createObject("b" + std::to_string(i));
        o.transform().setPosition(
            {static_cast<float>(i % 4) * 1.1f - 1.6f, 2.0f + static_cast<float>(i / 4), 5.0f});
        if (i % 2) {
            o.addComponent<SphereCollider>().setRadius(0.45f);
        } else {
            o.addComponent<BoxCollider>().setSize({0.9f, 0.9f, 0.9f});
        }
        Rigidbody& b = o.addComponent<Rigidbody>();
        b.setMass(1.0f + static_cast<float>(i % 3));
        b.setVelocity({engine.random().range(-2.0f, 2.0f), 0, -3});
        bodies.push_back(&b);
    }
    for (int step = 0; step < 240; ++step) {
        engine.frame(Engine::kVirtualFrame);
        if (step == 60) bodies[3]->addForce({0, 30, 0}, ForceMode::Impulse);
        if (step == 90) bodies[5]->setPosition({0, 6, 0});
        if (step == 120) {
            engine.destroy(bodies[7]->gameObject());
            bodies.erase(bodies.begin() + 7);
        }
        if (step == 150) {
            GameObject& o = engine.createObject("late");
            o.transform().setPosition({0.3f, 8, 0});
            o.addComponent<BoxCollider>();
            bodies.push_back(&o.addComponent<Rigidbody>());
        }
        if (step < 150) {
            out.poses.insert(out.poses.end(), 7, 0.0f);  // keeps both runs' layouts alike
        }
        for (Rigidbody* b : bodies) {
            const glm::vec3 p = b->position();
            const glm::quat q = b->rotation();
            out.poses.insert(out.poses.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
        }
    }
    return out;
}

TEST(PhysicsDeterminism, TwoIdenticalRunsGiveBitIdenticalPosesAndCalls) {
    const RunResult first = run();
    const RunResult second = run();
    ASSERT_EQ(first.poses.size(), second.poses.size());
    EXPECT_EQ(
        std::memcmp(first.poses.data(), second.poses.data(), first.poses.size() * sizeof(float)),
        0);
    EXPECT_GT(first.contacts.size(), 1000u);
    EXPECT_EQ(first.contacts, second.contacts);
}

}  // namespace
}  // namespace lr::test
