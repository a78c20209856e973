#pragma once

#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace lr::test {

/// Writes every contact call it hears as one line: "<phase> <other object>", phase being
/// TriggerEnter, CollisionStay and so on. Lines go to a list the test owns, so several
/// recorders can share one and the order across objects shows.
class ContactRecorder : public Component {
public:
    std::vector<std::string>* out = nullptr;
    std::string prefix;  ///< put before each line, to tell receivers apart in a shared list
    std::vector<glm::vec3> lastNormals;
    glm::vec3 lastRelativeVelocity{0.0f};

    void onTriggerEnter(Collider& other) override { put("TriggerEnter", other); }
    void onTriggerStay(Collider& other) override { put("TriggerStay", other); }
    void onTriggerExit(Collider& other) override { put("TriggerExit", other); }
    void onCollisionEnter(const Collision& c) override { hit("CollisionEnter", c); }
    void onCollisionStay(const Collision& c) override { hit("CollisionStay", c); }
    void onCollisionExit(const Collision& c) override { hit("CollisionExit", c); }

    int count(const std::string& phase) const;

private:
    void put(const std::string& phase, Collider& other);
    void hit(const std::string& phase, const Collision& c);
    std::vector<std::string> own_;
};

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest();

    /// A static box collider.
    GameObject& staticBox(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                          bool trigger = false, int layer = 0);
    /// A dynamic body with a box collider of `size` (mass 1).
    Rigidbody& dynamicBox(const std::string& name, const glm::vec3& position,
                          const glm::vec3& size = glm::vec3(1.0f), int layer = 0);
    ContactRecorder& record(GameObject& object, std::vector<std::string>& out,
                            std::string prefix = "");

    /// Runs 1/60 s frames until exactly `steps` more physics steps have run.
    void steps(int count);
    int count(const std::vector<std::string>& lines, const std::string& line) const;

    Engine engine;
    PhysicsWorld& world;
};

}  // namespace lr::test
