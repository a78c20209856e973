/*
 * Builds small physics scenes for tests and turns contact calls into text lines they can compare.
 * Helpers create objects in the engine, and steps() runs the frames in which recorders hear
 * contacts. Each line goes to the recorder's own list, which its count() reads, and, prefixed, to
 * the test's list if one is set.
 */
#include "tests/platform/physics/physics_fixture.h"

#include <algorithm>

namespace lr::test {

int ContactRecorder::count(const std::string& phase) const {
    return static_cast<int>(std::count_if(own_.begin(), own_.end(), [&](const std::string& l) {
        // The added space matches the whole phase word: "Collision" does not count "CollisionEnter
        // floor".
        return l.rfind(phase + " ", 0) == 0;
    }));
}

void ContactRecorder::put(const std::string& phase, Collider& other) {
    own_.push_back(phase + " " + other.gameObject().name());
    if (out) out->push_back(prefix + own_.back());
}

void ContactRecorder::hit(const std::string& phase, const Collision& c) {
    lastNormals.clear();
    for (const ContactPoint& p : c.contacts()) lastNormals.push_back(p.normal);
    // Set on Enter alone, so later Stays keep the impact velocity, while the normals are replaced
    // on every call.
    if (phase == "CollisionEnter") lastRelativeVelocity = c.relativeVelocity();
    put(phase, c.collider());
}

// world refers to a system added to engine, so engine must stay declared before it.
PhysicsTest::PhysicsTest() : world(engine.addSystem(std::make_unique<PhysicsWorld>(engine))) {}

GameObject& PhysicsTest::staticBox(const std::string& name, const glm::vec3& position,
                                   const glm::vec3& size, bool trigger, int layer) {
    GameObject& o = engine.createObject(name);
    o.setLayer(layer);
    o.transform().setPosition(position);
    auto& box = o.addComponent<BoxCollider>();
    box.setSize(size);
    box.setIsTrigger(trigger);
    return o;
}

Rigidbody& PhysicsTest::dynamicBox(const std::string& name, const glm::vec3& position,
                                   const glm::vec3& size, int layer) {
    GameObject& o = engine.createObject(name);
    o.setLayer(layer);
    o.transform().setPosition(position);
    o.addComponent<BoxCollider>().setSize(size);
    return o.addComponent<Rigidbody>();
}

ContactRecorder& PhysicsTest::record(GameObject& object, std::vector<std::string>& out,
                                     std::string prefix) {
    auto& r = object.addComponent<ContactRecorder>();
    // The recorder keeps only a pointer, so the list must outlive its last contact call.
    r.out = &out;
    r.prefix = std::move(prefix);
    return r;
}

void PhysicsTest::steps(int count) {
    const std::uint64_t target = world.stepCount() + static_cast<std::uint64_t>(count);
    // A 1/60 s frame holds at most one 0.02 s step, so this never overshoots.
    while (world.stepCount() < target) engine.frame(Engine::kVirtualFrame);
}

int PhysicsTest::count(const std::vector<std::string>& lines, const std::string& line) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace lr::test
