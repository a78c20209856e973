// The pick-ups: triggers whose tags the rider's rules take (booster, a charge that crashes, a
// spare key at the save point).
#include "content/pieces/piece_art.h"
#include "content/pieces/piece_parts.h"
#include "content/pieces/piece_prefabs.h"
#include "content/pieces/piece_table.h"
#include "platform/core/engine.h"
#include "platform/core/prefab_registry.h"

namespace lr {

namespace {

namespace p = pieces;

GameObject& rocket(Engine& engine) {
    PieceParts parts(engine);
    const PieceArt& art = PieceArt::get();
    GameObject& piece = parts.root("rocket", "Inventory");
    GameObject& boost =
        parts.trigger(piece, "Rocket", p::kBooster, p::kGroundLayer, {0, 3, 0}, {6, 6, 8});
    // Lying along the road, nose first, big enough to be seen from the editor's camera.
    GameObject& body =
        parts.shape(boost, "Body", {0, 0, 0}, {2.2f, 5, 2.2f}, art.cylinder, art.rocket);
    body.transform().setLocalEulerAngles({90, 0, 0});
    GameObject& nose =
        parts.shape(boost, "Nose", {0, 0, 3.3f}, {2.2f, 1.8f, 2.2f}, art.cone, art.dynamite);
    nose.transform().setLocalEulerAngles({90, 0, 0});
    for (float x : {-1.5f, 1.5f})
        parts.shape(boost, "Fin", {x, 0, -2.1f}, {1.6f, 0.25f, 1.4f}, art.box, art.dynamite);
    parts.shape(boost, "Flame", {0, 0, -3.2f}, {1.4f, 1.4f, 1.4f}, art.sphere, art.key);
    return piece;
}

GameObject& bomb(Engine& engine) {
    PieceParts parts(engine);
    const PieceArt& art = PieceArt::get();
    GameObject& piece = parts.root("bomb", "Inventory");
    GameObject& charge = parts.trigger(piece, std::string(p::kExplosive), "Obstacle",
                                       p::kObstacleLayer, {0, 2, 0}, {4, 4, 4});
    GameObject& model = engine.createObject("Model");
    model.transform().setParent(&charge.transform(), false);
    parts.shape(model, "Shell", {0, 0, 0}, {4, 4, 4}, art.sphere, art.bomb);
    parts.shape(model, "Cap", {0, 2, 0}, {1, 0.6f, 1}, art.cylinder, art.metal);
    parts.shape(model, "Fuse", {0.3f, 2.7f, 0}, {0.25f, 1.2f, 0.25f}, art.cylinder, art.key);
    parts.blast(charge, model);
    return piece;
}

GameObject& savePoint(Engine& engine) {
    PieceParts parts(engine);
    const PieceArt& art = PieceArt::get();
    GameObject& piece = parts.root("SavePoint", "Inventory");
    // A gate over a deck: where the rider last stood on the ground is where a continue puts
    // it back, and the spare key under the banner pays for that continue.
    parts.solidBox(piece, "Deck", p::kGround, p::kGroundLayer, {0, 0.15f, 0}, {20, 0.3f, 8},
                   art.groundEdge);
    for (float x : {-10.5f, 10.5f})
        parts.shape(piece, "Post", {x, 4.5f, 0}, {0.7f, 9, 0.7f}, art.box, art.metal);
    parts.shape(piece, "Banner", {0, 9, 0}, {21.7f, 1.6f, 0.4f}, art.box, art.flag);
    GameObject& key =
        parts.trigger(piece, "Key", p::kKey, p::kGroundLayer, {0, 2.5f, 0}, {3, 3, 3});
    parts.shape(key, "Bow", {0, 0.6f, 0}, {1, 1, 0.3f}, art.sphere, art.key);
    parts.shape(key, "Shank", {0, -0.4f, 0}, {0.3f, 1.6f, 0.3f}, art.box, art.key);
    return piece;
}

}  // namespace

void registerPickupPieces(PrefabRegistry& prefabs) {
    prefabs.add("rocket", rocket);
    prefabs.add("bomb", bomb);
    prefabs.add("SavePoint", savePoint);
}

}  // namespace lr
