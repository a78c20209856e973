// Bullet's own memory: a world in steady play takes nothing new from the heap.
#include "tests/platform/physics/physics_fixture.h"

namespace lr::test {
namespace {

// Objects switched off and on, statics moved by hand, a body falling through triggers: each
// round makes and frees Bullet's proxies, tree nodes, pairs and manifolds, which from the
// second round on must all come back from its free lists.
TEST_F(PhysicsTest, SteadyChurnTakesNoNewHeapBlocks) {
    std::vector<GameObject*> statics;
    for (int i = 0; i < 40; ++i) {
        const float x = static_cast<float>(i % 8) * 3.0f;
        const float z = static_cast<float>(i / 8) * 3.0f;
        statics.push_back(&staticBox("s" + std::to_string(i), {x, 0, z}, glm::vec3(1.0f), i % 2));
    }
    Rigidbody& ball = dynamicBox("ball", {0, 5, 0}, glm::vec3(0.5f));
    const auto round = [&](int n) {
        for (std::size_t i = 0; i < statics.size(); i += 2) statics[i]->setActive(n % 2 == 0);
        for (std::size_t i = 1; i < statics.size(); i += 4) {
            statics[i]->transform().setPosition(
                {static_cast<float>(i % 8) * 3.0f, 0, static_cast<float>(n % 3) * 2.0f});
        }
        ball.setPosition({static_cast<float>(n % 8) * 3.0f, 3, static_cast<float>(n % 5) * 3.0f});
        ball.setVelocity({0, -5, 0});
        steps(15);
    };
    for (int n = 0; n < 12; ++n) round(n);
    const std::uint64_t warm = PhysicsWorld::bulletHeapAllocations();
    for (int n = 0; n < 24; ++n) round(n);
    EXPECT_EQ(PhysicsWorld::bulletHeapAllocations(), warm);
}

}  // namespace
}  // namespace lr::test
