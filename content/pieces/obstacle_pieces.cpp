// The pieces to steer round, jump or roll under. What crashes is tagged "Obstacle" on the
// obstacle layer; what a roll gets under is tagged "SlideObstacle" on the layer a rolling
// rider ignores, at head height so that riding into it upright meets it.
#include <cmath>

#include "content/pieces/piece_art.h"
#include "content/pieces/piece_parts.h"
#include "content/pieces/piece_prefabs.h"
#include "content/pieces/piece_table.h"
#include "platform/core/engine.h"
#include "platform/core/prefab_registry.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_system.h"

namespace lr {

namespace {

namespace p = pieces;

constexpr const char* kCrash = "Obstacle";
constexpr const char* kSlide = "SlideObstacle";
/// The band a roll gets under: over a rolling rider, under a standing one's head.
constexpr float kSlideLow = 2.6f;
constexpr float kSlideHigh = 4.4f;
constexpr float kPi = 3.14159265f;
/// The turning ring's half turn and how long it takes: slow enough to time a pass.
constexpr float kTurnDegrees = 180;
constexpr float kTurnSeconds = 4;

void slideBar(PieceParts& parts, GameObject& piece, float width, float depth) {
    GameObject& bar =
        parts.trigger(piece, "RollUnder", kSlide, p::kSlideObstacleLayer,
                      {0, (kSlideLow + kSlideHigh) / 2, 0}, {width, kSlideHigh - kSlideLow, depth});
    // Solid, so an upright rider hits it; the trigger form would only be met as a crossing.
    bar.getComponent<Collider>()->setIsTrigger(false);
}

GameObject& box(Engine& engine, const char* resource, const glm::vec3& size, bool dark) {
    PieceParts parts(engine);
    const PieceArt& art = PieceArt::get();
    GameObject& piece = parts.root(resource, kCrash);
    parts.solidBox(piece, "Block", kCrash, p::kObstacleLayer, {0, size.y / 2, 0}, size,
                   dark ? art.obstacleDark : art.obstacle);
    return piece;
}

GameObject& curve90(Engine& engine) {
    PieceParts parts(engine);
    const PieceArt& art = PieceArt::get();
    GameObject& piece = parts.root("Curve90", kCrash);
    // A wall bending through a right angle seen from above, in short straight runs.
    constexpr int kRuns = 7;
    constexpr float kRadius = 10;
    for (int i = 0; i < kRuns; ++i) {
        const float a = (static_cast<float>(i) + 0.5f) / kRuns * kPi / 2;
        GameObject& run =
            parts.solidBox(piece, "Wall", kCrash, p::kObstacleLayer,
                           {kRadius - kRadius * std::cos(a), 1.75f, kRadius * std::sin(a)},
                           {1, 3.5f, 2.4f}, i % 2 ? art.obstacle : art.obstacleDark);
        run.transform().setLocalEulerAngles({0, a * 180 / kPi, 0});
    }
    return piece;
}

GameObject& smallCone(Engine& engine) {
    PieceParts parts(engine);
    const PieceArt& art = PieceArt::get();
    GameObject& piece = parts.root("SmallCone", kSlide);
    for (float x : {-9.0f, 9.0f})
        parts.shape(piece, "Cone", {x, 2.2f, 0}, {2, 4.4f, 2}, art.cone, art.slide);
    parts.shape(piece, "Bar", {0, 3.5f, 0}, {18, 0.8f, 0.6f}, art.box, art.slide);
    slideBar(parts, piece, 18, 1.2f);
    return piece;
}

GameObject& halfCircle(Engine& engine) {
    PieceParts parts(engine);
    const PieceArt& art = PieceArt::get();
    GameObject& piece = parts.root("HalfCircle", kSlide);
    // A ring half sunk in the road and squashed, so its crown crosses at head height.
    GameObject& arch = parts.shape(piece, "Arch", {0, 0, 0}, {1, 1, 0.47f}, art.arch, art.slide);
    arch.transform().setLocalEulerAngles({90, 0, 0});
    slideBar(parts, piece, 14, 1.4f);
    return piece;
}

GameObject& halfRamp(Engine& engine) {
    PieceParts parts(engine);
    const PieceArt& art = PieceArt::get();
    GameObject& piece = parts.root("HalfRamp", kSlide);
    // A ramp hung upside down over the road: its low edge faces the rider.
    GameObject& roof =
        parts.shape(piece, "Roof", {0, kSlideHigh + 1.5f, 0}, {20, 2, 8}, art.wedge, art.slide);
    roof.transform().setLocalEulerAngles({0, 0, 180});
    for (float x : {-10.5f, 10.5f})
        parts.shape(piece, "Post", {x, 3.2f, 0}, {0.6f, 6.4f, 0.6f}, art.box, art.metal);
    slideBar(parts, piece, 20, 8);
    return piece;
}

GameObject& bigCone(Engine& engine) {
    PieceParts parts(engine);
    const PieceArt& art = PieceArt::get();
    GameObject& piece = parts.root("BigCone", kCrash);
    GameObject& cone = parts.shape(piece, "Cone", {0, 4, 0}, {6, 8, 6}, art.cone, art.obstacle);
    cone.setTag(kCrash);
    cone.setLayer(p::kObstacleLayer);
    parts.meshCollider(cone, true);
    return piece;
}

GameObject& curveConeSmall(Engine& engine) {
    PieceParts parts(engine);
    const PieceArt& art = PieceArt::get();
    GameObject& piece = parts.root("CurveConeSmall", kSlide);
    // Cones hung tip down from a beam that bows toward the rider.
    for (int i = 0; i < 5; ++i) {
        const float x = -8.0f + 4.0f * static_cast<float>(i);
        const float z = -0.04f * x * x;
        GameObject& cone = parts.shape(piece, "Cone", {x, kSlideHigh - 0.6f, z}, {1.6f, 2.4f, 1.6f},
                                       art.cone, art.slide);
        cone.transform().setLocalEulerAngles({180, 0, 0});
    }
    parts.shape(piece, "Beam", {0, kSlideHigh + 0.8f, -1.3f}, {18, 0.5f, 3}, art.box, art.metal);
    slideBar(parts, piece, 18, 4);
    return piece;
}

GameObject& curveConeLong(Engine& engine) {
    PieceParts parts(engine);
    const PieceArt& art = PieceArt::get();
    GameObject& piece = parts.root("CurveConeLong", kCrash);
    // A slalom line of cones weaving across two lanes.
    for (int i = 0; i < 9; ++i) {
        const float z = 5.0f * static_cast<float>(i);
        GameObject& cone = parts.shape(piece, "Cone", {6.5f * std::sin(z * 0.12f), 2.25f, z},
                                       {3, 4.5f, 3}, art.cone, art.obstacle);
        cone.setTag(kCrash);
        cone.setLayer(p::kObstacleLayer);
        parts.meshCollider(cone, true);
    }
    return piece;
}

GameObject& circleRotater(Engine& engine) {
    PieceParts parts(engine);
    const PieceArt& art = PieceArt::get();
    GameObject& piece = parts.root("CircleRotater", kCrash);
    // A ring standing across the road and turning about the upright: through the middle is
    // safe when it faces the rider, the rim never is. Half a turn brings it back to the same
    // look, so the loop has no jump.
    GameObject& turner = engine.createObject("Turner");
    turner.transform().setParent(&piece.transform(), false);
    turner.transform().setLocalPosition({0, 7.8f, 0});
    GameObject& ring = parts.shape(turner, "Ring", {0, 0, 0}, {1, 1, 1}, art.ring, art.obstacle);
    ring.transform().setLocalEulerAngles({90, 0, 0});
    ring.setTag(kCrash);
    ring.setLayer(p::kObstacleLayer);
    parts.meshCollider(ring, false);
    parts.shape(piece, "Stand", {0, 0.3f, 0}, {3, 0.6f, 3}, art.cylinder, art.metal);
    if (engine.system<TweenSystem>()) {
        Tween::rotateTo(turner, {.y = kTurnDegrees,
                                 .time = kTurnSeconds,
                                 .ease = "linear",
                                 .loopType = LoopType::Loop,
                                 .isLocal = true});
    }
    return piece;
}

}  // namespace

void registerObstaclePieces(PrefabRegistry& prefabs) {
    // Thin and wide enough to need a jump; the thick ones need a lane change.
    prefabs.add("BoxBiglThin", [](Engine& e) -> GameObject& {
        return box(e, "BoxBiglThin", {20, 3, 1}, false);
    });
    prefabs.add("BoxSmallThick", [](Engine& e) -> GameObject& {
        return box(e, "BoxSmallThick", {5, 5, 5}, true);
    });
    prefabs.add("BoxBiglThick", [](Engine& e) -> GameObject& {
        return box(e, "BoxBiglThick", {13, 4, 8}, true);
    });
    prefabs.add("Curve90", curve90);
    prefabs.add("SmallCone", smallCone);
    prefabs.add("HalfCircle", halfCircle);
    prefabs.add("HalfRamp", halfRamp);
    prefabs.add("BigCone", bigCone);
    prefabs.add("CurveConeSmall", curveConeSmall);
    prefabs.add("CurveConeLong", curveConeLong);
    prefabs.add("CircleRotater", circleRotater);
}

}  // namespace lr
