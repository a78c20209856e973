/*
 * Builds a rider model from simple meshes hung on named joints, together with the board it stands
 * on. buildRiderLook() picks a colour set by index, puts Rider and Board under one Look root and
 * gives each its own Animator and pose set. Body parts and the deck are split in two: a joint for
 * poses to turn and a scaled child that carries the mesh. Joint names link this code to
 * riderPoses() and boardPoses(), so a name changed on one side must change on the other.
 */
#include "content/prefabs/rider_looks.h"

#include <string>

#include "content/prefabs/rider_poses.h"
#include "content/track/run_art.h"
#include "platform/animation/animator.h"
#include "platform/core/engine.h"
#include "platform/render/mesh_renderer.h"

namespace lr {

namespace {

constexpr glm::vec4 rgb(float r, float g, float b) {
    return {r, g, b, 1};
}

// Each rider is told apart at a glance by shirt and board: no two share either colour.
const std::array<RiderLookColours, 10> kLooks{{
    {rgb(0.96f, 0.80f, 0.66f), rgb(0.90f, 0.20f, 0.20f), rgb(0.15f, 0.20f, 0.40f),
     rgb(0.25f, 0.15f, 0.08f), rgb(0.95f, 0.75f, 0.10f), rgb(0.95f, 0.95f, 0.95f)},
    {rgb(0.55f, 0.38f, 0.26f), rgb(0.15f, 0.65f, 0.95f), rgb(0.20f, 0.20f, 0.22f),
     rgb(0.08f, 0.06f, 0.05f), rgb(0.90f, 0.25f, 0.60f), rgb(0.20f, 0.90f, 0.50f)},
    {rgb(0.98f, 0.85f, 0.72f), rgb(0.30f, 0.80f, 0.30f), rgb(0.45f, 0.30f, 0.15f),
     rgb(0.95f, 0.75f, 0.30f), rgb(0.20f, 0.30f, 0.90f), rgb(1.00f, 0.60f, 0.10f)},
    {rgb(0.80f, 0.60f, 0.45f), rgb(1.00f, 0.60f, 0.10f), rgb(0.10f, 0.10f, 0.10f),
     rgb(0.70f, 0.10f, 0.10f), rgb(0.10f, 0.80f, 0.80f), rgb(0.90f, 0.90f, 0.20f)},
    {rgb(0.40f, 0.27f, 0.18f), rgb(0.60f, 0.25f, 0.85f), rgb(0.85f, 0.85f, 0.80f),
     rgb(0.05f, 0.05f, 0.05f), rgb(0.95f, 0.40f, 0.20f), rgb(0.30f, 0.30f, 0.30f)},
    {rgb(0.96f, 0.82f, 0.70f), rgb(0.95f, 0.95f, 0.95f), rgb(0.80f, 0.15f, 0.20f),
     rgb(0.90f, 0.50f, 0.15f), rgb(0.15f, 0.15f, 0.15f), rgb(0.90f, 0.20f, 0.20f)},
    {rgb(0.70f, 0.50f, 0.36f), rgb(0.10f, 0.35f, 0.25f), rgb(0.55f, 0.50f, 0.40f),
     rgb(0.20f, 0.12f, 0.06f), rgb(0.60f, 0.90f, 0.20f), rgb(0.20f, 0.20f, 0.70f)},
    {rgb(0.98f, 0.88f, 0.78f), rgb(1.00f, 0.45f, 0.70f), rgb(0.25f, 0.25f, 0.45f),
     rgb(0.10f, 0.10f, 0.45f), rgb(0.95f, 0.95f, 0.95f), rgb(1.00f, 0.45f, 0.70f)},
    {rgb(0.60f, 0.42f, 0.30f), rgb(0.20f, 0.20f, 0.25f), rgb(0.90f, 0.70f, 0.10f),
     rgb(0.85f, 0.85f, 0.85f), rgb(0.75f, 0.15f, 0.85f), rgb(0.10f, 0.90f, 0.90f)},
    {rgb(0.90f, 0.72f, 0.58f), rgb(0.95f, 0.85f, 0.15f), rgb(0.20f, 0.45f, 0.25f),
     rgb(0.40f, 0.25f, 0.10f), rgb(0.55f, 0.35f, 0.20f), rgb(0.95f, 0.95f, 0.95f)},
}};

// Aggregate helper: callers supply the engine alone, and art fills itself from the shared RunArt.
struct Builder {
    Engine& engine;
    const RunArt& art = RunArt::get();

    GameObject& node(GameObject& parent, const char* name, const glm::vec3& at) {
        GameObject& o = engine.createObject(name);
        o.transform().setParent(&parent.transform(), false);
        o.transform().setLocalPosition(at);
        return o;
    }
    /// A drawn part hanging from a joint: the joint turns, the part follows.
    void part(GameObject& joint, const std::shared_ptr<const Mesh>& mesh,
              const std::shared_ptr<Material>& material, const glm::vec3& size,
              const glm::vec3& offset) {
        // The size goes on this child and not on the joint, because a scaled joint would stretch
        // and shift whatever else hangs from it, such as the arms under the torso.
        GameObject& p = node(joint, "part", offset);
        p.transform().setLocalScale(size);
        p.addComponent<MeshRenderer>(mesh, material);
    }
};

void buildBody(Builder& b, GameObject& rider, const RiderLookColours& c, int index) {
    const std::string tag = std::to_string(index + 1);
    auto skin = RunArt::flat(c.skin, "skin");
    auto shirt = RunArt::flat(c.shirt, "shirt");
    auto trousers = RunArt::flat(c.trousers, "trousers");
    auto hair = RunArt::flat(c.hair, "hair");
    GameObject& hips = b.node(rider, "hips", {0, 2.1f, 0});
    // Side -1 gives legL at x -0.35 and side 1 gives legR at 0.35. The trouser offset of -0.95 is
    // half the 1.9 length, so the leg hangs from the joint and swings from the hip.
    for (float side : {-1.0f, 1.0f}) {
        GameObject& leg = b.node(hips, side < 0 ? "legL" : "legR", {side * 0.35f, 0, 0});
        b.part(leg, b.art.roundedBox, trousers, {0.45f, 1.9f, 0.5f}, {0, -0.95f, 0});
        // Shoes take the wheel colour, so changing a look's wheels recolours its shoes too.
        b.part(leg, b.art.box, RunArt::flat(c.wheels, "shoe"), {0.5f, 0.25f, 0.8f},
               {0, -1.95f, 0.1f});
    }
    // Arms and head hang from the torso while the legs hang from the hips, so bending the torso
    // carries the upper body and leaves the legs alone. In the crouch the torso pitches 50 and the
    // head -30, which leaves the head tilted 20 from upright.
    GameObject& torso = b.node(hips, "torso", {0, 0.05f, 0});
    b.part(torso, b.art.roundedBox, shirt, {1.25f, 1.5f, 0.7f}, {0, 0.75f, 0});
    for (float side : {-1.0f, 1.0f}) {
        GameObject& arm = b.node(torso, side < 0 ? "armL" : "armR", {side * 0.78f, 1.4f, 0});
        b.part(arm, b.art.roundedBox, shirt, {0.36f, 0.8f, 0.4f}, {0, -0.35f, 0});
        b.part(arm, b.art.roundedBox, skin, {0.3f, 0.75f, 0.32f}, {0, -1.05f, 0});
    }
    GameObject& head = b.node(torso, "head", {0, 1.6f, 0});
    b.part(head, b.art.sphere, skin, {0.8f, 0.9f, 0.8f}, {0, 0.4f, 0});
    // Odd riders wear a cap, even ones show their hair: a second way to tell them apart.
    if (index % 2 == 0) {
        // The test uses the 0-based index: index 0, named Rider1, comes here and shows hair, while
        // index 1, named Rider2, gets the cap and its peak.
        b.part(head, b.art.sphere, hair, {0.86f, 0.5f, 0.86f}, {0, 0.7f, -0.04f});
    } else {
        b.part(head, b.art.cylinder, hair, {0.9f, 0.22f, 0.9f}, {0, 0.78f, 0});
        b.part(head, b.art.box, hair, {0.7f, 0.06f, 0.5f}, {0, 0.7f, 0.55f});
    }
    rider.setName("Rider" + tag);
}

void buildBoard(Builder& b, GameObject& board, const RiderLookColours& c) {
    // The wheels are children of this joint, so a tilt of "deck" in boardPoses() turns the whole
    // board.
    GameObject& deck = b.node(board, "deck", {0, 0.35f, 0});
    b.part(deck, b.art.roundedBox, RunArt::flat(c.deck, "deck"), {1.3f, 0.16f, 3.8f}, {0, 0, 0});
    auto wheels = RunArt::flat(c.wheels, "wheels");
    for (float x : {-0.5f, 0.5f}) {
        for (float z : {-1.3f, 1.3f}) {
            GameObject& w = b.node(deck, "wheel", {x, -0.22f, z});
            // A quarter turn about z lays the cylinder's upright axis across the board as an axle.
            // Scale applies before rotation, so 0.18 becomes the wheel's width and 0.32 its
            // diameter.
            w.transform().setLocalEulerAngles({0, 0, 90});
            w.transform().setLocalScale({0.32f, 0.18f, 0.32f});
            w.addComponent<MeshRenderer>(b.art.cylinder, wheels);
        }
    }
}

}  // namespace

const std::array<RiderLookColours, 10>& riderLookColours() {
    return kLooks;
}

RiderLook buildRiderLook(Engine& engine, GameObject& parent, int index) {
    Builder b{engine};
    // The array access has no bounds check, so index must be 0 to 9.
    const RiderLookColours& colours = kLooks[static_cast<std::size_t>(index)];
    GameObject& root = b.node(parent, ("Look" + std::to_string(index + 1)).c_str(), {0, 0, 0});
    // The deck is centred at 0.35 and is 0.16 thick, so its top lies at about 0.43; lifting the
    // rider to 0.45 keeps the shoes just clear of it.
    GameObject& rider = b.node(root, "Rider", {0, 0.45f, 0});
    buildBody(b, rider, colours, index);
    auto& riderAnim = rider.addComponent<Animator>();
    riderAnim.setPoses(riderPoses());
    GameObject& board = b.node(root, "Board", {0, 0, 0});
    buildBoard(b, board, colours);
    // The board has an Animator separate from the rider's, so a new "AnimCount" has to be set on
    // both or the two fall out of step.
    auto& boardAnim = board.addComponent<Animator>();
    boardAnim.setPoses(boardPoses());
    return {Ref<GameObject>(root), Ref<Animator>(riderAnim), Ref<Animator>(boardAnim)};
}

}  // namespace lr
