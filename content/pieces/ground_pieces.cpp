// The pieces ridden on: their surfaces are parts tagged "Ground" on the ground layer.
#include "content/pieces/piece_art.h"
#include "content/pieces/piece_parts.h"
#include "content/pieces/piece_prefabs.h"
#include "content/pieces/piece_table.h"
#include "platform/core/engine.h"
#include "platform/core/prefab_registry.h"

namespace lr {

namespace {

namespace p = pieces;

// Gives a part made by shape() the tag and layer that solidBox() takes as arguments. It returns
// the same part, so the call can wrap shape() and still yield the object that needs the mesh
// collider.
GameObject& groundPart(GameObject& part) {
    part.setTag(std::string(p::kGround));
    part.setLayer(p::kGroundLayer);
    return part;
}

GameObject& boxSmallThin(Engine& engine) {
    PieceParts parts(engine);
    const PieceArt& art = PieceArt::get();
    GameObject& piece = parts.root("BoxSmallThin", "Ground");
    // A low deck the rider rolls onto, with a rail along the left lane to grind.
    parts.solidBox(piece, "Deck", p::kGround, p::kGroundLayer, {0, 0.3f, 0}, {14, 0.6f, 18},
                   art.ground);
    // The rail rests on the deck: the deck's top is at 0.3 + 0.3 = 0.6, and the rail, 0.4 thick
    // about 0.8, spans 0.6 to 1.0. Raising one means raising the other.
    parts.solidBox(piece, std::string(p::kPipe), p::kGround, p::kGroundLayer, {-6.5f, 0.8f, 0},
                   {0.4f, 0.4f, 18}, art.metal);
    parts.coins(piece, {0, 2.6f, -7}, {0, 2.6f, 7}, 4);
    return piece;
}

// Builds both sizes from one body: resource names the root, and big picks the mesh and adds the
// coping. The small pipe has no part to grind.
GameObject& quarterPipe(Engine& engine, const char* resource, bool big) {
    PieceParts parts(engine);
    const PieceArt& art = PieceArt::get();
    GameObject& piece = parts.root(resource, "Ground");
    GameObject& curve = groundPart(parts.shape(piece, "Curve", {0, 0, 0}, {1, 1, 1},
                                               big ? art.quarter : art.quarterSmall, art.ground));
    parts.meshCollider(curve, false);
    // The coping's place is tied to the mesh size of 8 set in makeMeshes: centred on 8.1 and 0.4
    // thick, it spans 7.9 to 8.3 in height and depth. Resize the large pipe and this box has to
    // move too.
    if (big) {
        // The coping at the lip: touching it is a grind.
        parts.solidBox(piece, std::string(p::kPipe), p::kGround, p::kGroundLayer, {0, 8.1f, 8.1f},
                       {20, 0.4f, 0.4f}, art.metal);
    }
    return piece;
}

GameObject& ramp(Engine& engine) {
    PieceParts parts(engine);
    const PieceArt& art = PieceArt::get();
    GameObject& piece = parts.root("Ramp", "Ground");
    GameObject& slope =
        groundPart(parts.shape(piece, "Slope", {0, 0, 0}, {12, 3, 14}, art.wedge, art.ground));
    parts.meshCollider(slope, true);
    // Covers only the foot of the ramp: 2 deep about z -6, so from -7 to -5, and from the road up
    // to 3. It spans the slope's full width of 12, so no line onto the ramp misses it.
    parts.trigger(piece, "RampStart", p::kRamp, p::kGroundLayer, {0, 1.5f, -6}, {12, 3, 2});
    // The coins trace a jump: they start above the slope at z 4 and run on to z 16, past its far
    // end, climbing 4 over 12.
    parts.coins(piece, {0, 5, 4}, {0, 9, 16}, 4);
    return piece;
}

GameObject& insideCurve(Engine& engine) {
    PieceParts parts(engine);
    const PieceArt& art = PieceArt::get();
    GameObject& piece = parts.root("InsideCurve", "Obstacle");
    // A half pipe to carve through. Its part is named after the piece, which speeds the rider
    // up, and tagged ground, so the root's obstacle tag never reaches the rider.
    GameObject& channel = groundPart(
        parts.shape(piece, "InsideCurve", {0, 0, 0}, {1, 1, 1}, art.halfPipe, art.groundEdge));
    // The collider goes on the channel, not the root, because contacts must report the channel's
    // name and ground tag.
    parts.meshCollider(channel, false);
    return piece;
}

GameObject& boxAngle(Engine& engine) {
    PieceParts parts(engine);
    const PieceArt& art = PieceArt::get();
    GameObject& piece = parts.root("BoxAngle", "Ground");
    // A slab tipped up 15 degrees toward the far end: a kicker with a magnet at its top.
    GameObject& slab = parts.solidBox(piece, "Slab", p::kGround, p::kGroundLayer, {0, 1.6f, 0},
                                      {12, 1, 12}, art.ground);
    // The tilt turns the slab about its own centre. With half its length at 6, the ends move by 6
    // * sin 15, about 1.55, so the top face runs from roughly 0.5 at the near edge to 3.6 at the
    // far one. The triggers hang from the piece instead, so they stay upright.
    slab.transform().setLocalEulerAngles({-15, 0, 0});
    parts.trigger(piece, "RampStart", p::kRamp, p::kGroundLayer, {0, 1.5f, -6}, {12, 3, 2});
    // Spans 4 to 7 in height, just clear of the slab's far edge near 3.6; a steeper slab would cut
    // into it.
    GameObject& magnet =
        parts.trigger(piece, "Magnet", p::kMagnet, p::kGroundLayer, {0, 5.5f, 5}, {3, 3, 3});
    for (float side : {-0.6f, 0.6f})
        parts.shape(magnet, "Arm", {side, 0, 0}, {0.5f, 1.8f, 0.5f}, art.cylinder, art.magnet);
    return piece;
}

GameObject& circle(Engine& engine) {
    PieceParts parts(engine);
    const PieceArt& art = PieceArt::get();
    // The root keeps the table's obstacle tag but has no collider: the band is ridden through.
    GameObject& piece = parts.root("circle", "Obstacle");
    GameObject& band =
        groundPart(parts.shape(piece, "Loop", {0, 0, 0}, {1, 1, 1}, art.loop, art.ground));
    parts.meshCollider(band, false);
    return piece;
}

GameObject& booster(Engine& engine) {
    PieceParts parts(engine);
    const PieceArt& art = PieceArt::get();
    GameObject& piece = parts.root("Booster", "Ground");
    parts.solidBox(piece, "Pad", p::kGround, p::kGroundLayer, {0, 0.1f, 0}, {12, 0.2f, 14},
                   art.booster);
    for (float z : {-4.0f, 0.0f, 4.0f})
        parts.shape(piece, "Arrow", {0, 0.25f, z}, {4, 0.3f, 2.5f}, art.wedge, art.rocket);
    // Covers the middle of the pad, z -3 to 3 of its -7 to 7, so the rider is already on the deck
    // for 4 units before meeting it.
    parts.trigger(piece, "Boost", p::kBooster, p::kGroundLayer, {0, 1.5f, 0}, {12, 3, 6});
    return piece;
}

GameObject& dynamite(Engine& engine) {
    PieceParts parts(engine);
    const PieceArt& art = PieceArt::get();
    GameObject& piece = parts.root("Dynamite", "Ground");
    parts.solidBox(piece, "Deck", p::kGround, p::kGroundLayer, {0, 0.2f, 0}, {14, 0.4f, 12},
                   art.groundEdge);
    // Stands exactly on the deck: 3.4 high about 2.1, its underside is at 0.4, the deck's top.
    GameObject& charge = parts.trigger(piece, std::string(p::kExplosive), "Obstacle",
                                       p::kObstacleLayer, {0, 2.1f, 0}, {4, 3.4f, 4});
    // One parent for the sticks and band, so blast() can be given the whole visible charge as a
    // single object, apart from the trigger. Offsets below are from the charge's centre.
    GameObject& model = engine.createObject("Model");
    model.transform().setParent(&charge.transform(), false);
    // Spacing equals stick width, 0.8, so the four stand touching and fill -1.6 to 1.6, inside the
    // trigger's -2 to 2.
    for (float x : {-1.2f, -0.4f, 0.4f, 1.2f})
        parts.shape(model, "Stick", {x, 0, 0}, {0.8f, 3.2f, 0.8f}, art.cylinder, art.dynamite);
    parts.shape(model, "Band", {0, 0.4f, 0}, {3.4f, 0.4f, 1}, art.box, art.bomb);
    parts.blast(charge, model);
    return piece;
}

}  // namespace

// Each key repeats the name its builder gives the root, so a rename has to be made in both places.
// The quarter pipes need lambdas because their builder takes a name and a size besides the engine.
void registerGroundPieces(PrefabRegistry& prefabs) {
    prefabs.add("BoxSmallThin", boxSmallThin);
    prefabs.add("One4CircleSmall",
                [](Engine& e) -> GameObject& { return quarterPipe(e, "One4CircleSmall", false); });
    prefabs.add("One4Circle",
                [](Engine& e) -> GameObject& { return quarterPipe(e, "One4Circle", true); });
    prefabs.add("Ramp", ramp);
    prefabs.add("InsideCurve", insideCurve);
    prefabs.add("BoxAngle", boxAngle);
    prefabs.add("circle", circle);
    prefabs.add("Booster", booster);
    prefabs.add("Dynamite", dynamite);
}

}  // namespace lr
