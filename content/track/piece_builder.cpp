#include "content/track/piece_builder.h"

#include <algorithm>
#include <array>

#include "content/track/run_art.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/mesh_renderer.h"
#include "runner/jumpingobject.h"
#include "runner/loopmove.h"
#include "runner/obstacle.h"
#include "runner/obstaclecleared.h"
#include "runner/run_geometry.h"
#include "runner/run_layers.h"
#include "runner/trucktrigger.h"

namespace lr {

namespace {

using K = PieceItemKind;
namespace layers = run_layers;

constexpr std::array<float, 3> kLaneX = run_geometry::kLaneX;
/// Lane strips meet halfway between lane centres; the outer ones reach the kerbs.
constexpr std::array<float, 4> kStripEdges{-11.0f, (kLaneX[0] + kLaneX[1]) / 2,
                                           (kLaneX[1] + kLaneX[2]) / 2, 11.0f};
constexpr float kBlockWidth = 5.0f;
constexpr float kBlockHeight = 5.0f;
constexpr float kBusHeight = 6.5f;
/// A bar the rider's body meets unless it slides: from waist to just over head height.
constexpr float kBarrierLow = 2.4f;
constexpr float kBarrierHigh = 4.6f;
/// How high over a wall its "cleared" trigger reaches: a ramp's launch flies well within it.
constexpr float kClearmarkHeight = 30.0f;
constexpr float kCoinSpacing = 10.0f;
constexpr float kCoinHeight = 2.0f;
constexpr float kSkyCoinHeight = run_geometry::kFlightHeight;
/// A truck rolls at a walking car's pace toward the rider once its trigger fires.
constexpr float kTruckSpeed = 25.0f;
constexpr float kHumpHeight = 2.5f;
constexpr float kHumpRamp = 30.0f;
/// The stretch of road before and after a hole that carries its warning stripes; lane
/// lines stop where it begins.
constexpr float kGapRim = 1.2f;
/// A hole's shaft: deep enough to read as a drop from the follow camera, short of the fall
/// trigger under it (at 8 down) so a falling rider is seen going in.
constexpr float kPitDepth = 7.0f;

bool hasGap(const PieceLayout& layout) {
    return std::any_of(layout.items.begin(), layout.items.end(),
                       [](const PieceItem& i) { return i.kind == K::Gap; });
}

}  // namespace

float PieceBuilder::laneX(int lane) {
    return kLaneX[static_cast<std::size_t>(lane)];
}

GameObject& PieceBuilder::child(GameObject& parent, const std::string& name, const glm::vec3& at) {
    GameObject& o = engine_.createObject(name);
    o.transform().setParent(&parent.transform(), false);
    o.transform().setLocalPosition(at);
    return o;
}

void PieceBuilder::visual(GameObject& object, const std::shared_ptr<const Mesh>& mesh,
                          const std::shared_ptr<Material>& material, const glm::vec3& size,
                          const glm::vec3& offset) {
    object.transform().setLocalScale(size);
    object.transform().setLocalPosition(object.transform().localPosition() + offset);
    object.addComponent<MeshRenderer>(mesh, material);
}

GameObject& PieceBuilder::build(const PieceLayout& layout, const std::string& name) {
    skyRows_.clear();
    GameObject& piece = engine_.createObject(name);
    buildRoad(piece, layout);
    buildSkyline(piece, static_cast<int>(name.size() * 7 + layout.items.size()), kPieceLength);
    for (const PieceItem& item : layout.items) buildItem(piece, item);
    return piece;
}

void PieceBuilder::buildRoad(GameObject& piece, const PieceLayout& layout) {
    const RunArt& art = RunArt::get();
    // Ground is one box per piece, or one per lane strip where a lane has a hole in it: seams
    // along the rider's path would make its ground contact flicker.
    auto groundBox = [&](float x0, float x1, float z0, float z1) {
        GameObject& g = child(piece, "Ground", {(x0 + x1) / 2, -0.5f, (z0 + z1) / 2});
        g.setTag("Ground");
        visual(g, art.box, art.asphalt, {x1 - x0, 1, z1 - z0});
        g.addComponent<BoxCollider>();
    };
    if (!hasGap(layout)) {
        groundBox(kStripEdges[0], kStripEdges[3], 0, kPieceLength);
    } else {
        for (int lane = 0; lane < 3; ++lane) {
            float from = 0;
            for (const PieceItem& item : layout.items) {
                if (item.kind != K::Gap || !(item.lanes & (1u << lane))) continue;
                groundBox(kStripEdges[lane], kStripEdges[lane + 1], from, item.z);
                from = item.z + item.length;
            }
            groundBox(kStripEdges[lane], kStripEdges[lane + 1], from, kPieceLength);
        }
    }
    buildLaneLines(piece, layout, kPieceLength);
    buildKerbs(piece, kPieceLength);
}

void PieceBuilder::buildLaneLines(GameObject& piece, const PieceLayout& layout, float length) {
    const RunArt& art = RunArt::get();
    // Dashed lines between lanes: drawn only, the rider never meets them. A dash never hangs
    // over a hole: it stops at the rim of a hole in either lane the line divides.
    for (int line = 0; line < 2; ++line) {
        const float x = kStripEdges[static_cast<std::size_t>(line) + 1];
        const unsigned beside = (1u << line) | (1u << (line + 1));
        for (float z = 6; z < length; z += 18) {
            float from = z, to = z + 8;
            for (const PieceItem& item : layout.items) {
                if (item.kind != K::Gap || !(item.lanes & beside)) continue;
                const float rimNear = item.z - kGapRim, rimFar = item.z + item.length + kGapRim;
                if (from < rimNear && to > rimNear) to = rimNear;
                if (from < rimFar && to > rimFar) from = std::max(from, rimFar);
                if (from >= rimNear && to <= rimFar) to = from;
            }
            if (to - from < 1.0f) continue;
            GameObject& dash = child(piece, "LaneLine", {x, 0.02f, (from + to) / 2});
            visual(dash, art.box, art.lanePaint, {0.3f, 0.04f, to - from});
        }
    }
}

void PieceBuilder::buildKerbs(GameObject& piece, float length) {
    const RunArt& art = RunArt::get();
    const float mid = length / 2;
    for (float side : {-1.0f, 1.0f}) {
        GameObject& kerb = child(piece, "Kerb", {side * 11.4f, 0.25f, mid});
        visual(kerb, art.box, art.kerb, {0.8f, 0.5f, length});
        GameObject& walk = child(piece, "Pavement", {side * 15.8f, 0.2f, mid});
        visual(walk, art.box, art.concrete, {8, 0.4f, length});
    }
}

void PieceBuilder::dressStreet(GameObject& root, float length, int seed) {
    static const PieceLayout open{"open street", {}};
    buildLaneLines(root, open, length);
    buildKerbs(root, length);
    buildSkyline(root, seed, length);
}

void PieceBuilder::buildSkyline(GameObject& piece, int seed, float length) {
    const RunArt& art = RunArt::get();
    // A fixed street front per piece, varied by a little arithmetic rather than the game's
    // random generator, so building the scene leaves the run's draws untouched.
    for (int side = 0; side < 2; ++side) {
        float z = 0;
        for (int i = 0; z < length - 20; ++i) {
            const int h = (seed * 31 + i * 17 + side * 13) % 5;
            const float width = 26.0f + static_cast<float>((seed + i * 7) % 3) * 8;
            const float height = 16.0f + static_cast<float>(h) * 9;
            const float x = (side == 0 ? -1.0f : 1.0f) * (27.0f + static_cast<float>(h % 2) * 4);
            GameObject& b = child(piece, "Building", {x, height / 2, z + width / 2});
            visual(b, art.box, (i + side) % 2 ? art.building : art.buildingDark,
                   {14, height, width - 2});
            GameObject& w = child(piece, "Windows", {x * 0.74f, height * 0.55f, z + width / 2});
            visual(w, art.box, art.window, {0.2f, height * 0.5f, width * 0.5f});
            z += width;
        }
    }
}

void PieceBuilder::buildItem(GameObject& piece, const PieceItem& item) {
    if (item.kind == K::JumpWall) return buildCrossing(piece, item, "jump_obstacke", 6.0f);
    if (item.kind == K::Platform) return buildCrossing(piece, item, "Platformobs", 4.0f);
    if (item.kind == K::SavePoint) return buildSavePoint(piece, item);
    if (item.kind == K::Hump) return buildHump(piece, item);
    if (item.kind == K::Hopper) return buildHopper(piece, item);
    for (int lane = 0; lane < 3; ++lane) {
        if (!(item.lanes & (1u << lane))) continue;
        switch (item.kind) {
            case K::Block:
                buildBlock(piece, item, lane, false);
                break;
            case K::Bus:
                buildBlock(piece, item, lane, true);
                break;
            case K::Barrier:
                buildBarrier(piece, item, lane, false);
                break;
            case K::HardBarrier:
                buildBarrier(piece, item, lane, true);
                break;
            case K::Ramp:
                buildRamp(piece, item, lane);
                break;
            case K::Coins:
                buildCoins(piece, item, lane);
                break;
            case K::CoinArc:
                buildCoinArc(piece, item, lane);
                break;
            case K::Gap:
                buildGapTrigger(piece, item, lane);
                break;
            case K::Truck:
                buildTruck(piece, item, lane);
                break;
            default:
                break;
        }
    }
}

void PieceBuilder::buildBlock(GameObject& piece, const PieceItem& item, int lane, bool bus) {
    const RunArt& art = RunArt::get();
    const float height = bus ? kBusHeight : kBlockHeight;
    GameObject& b =
        child(piece, bus ? "Bus" : "Crate", {laneX(lane), height / 2, item.z + item.length / 2});
    b.setTag(bus ? "Obstacle2" : "Obstacle");
    b.setLayer(layers::kObstacles);
    visual(b, bus ? art.box : art.roundedBox, bus ? art.busPaint : art.wood,
           {bus ? 5.4f : kBlockWidth, height, item.length});
    b.addComponent<BoxCollider>();
    b.addComponent<Obstacle>();
}

void PieceBuilder::buildBarrier(GameObject& piece, const PieceItem& item, int lane, bool hard) {
    const RunArt& art = RunArt::get();
    const float x = laneX(lane);
    GameObject& bar = child(piece, hard ? "slideobstacke" : "Barrier",
                            {x, (kBarrierLow + kBarrierHigh) / 2, item.z + 1});
    bar.setTag("Obstacle");
    bar.setLayer(layers::kSlideBarriers);
    visual(bar, art.box, hard ? art.hazard : art.barrier,
           {5.8f, kBarrierHigh - kBarrierLow, item.length});
    bar.addComponent<BoxCollider>();
    bar.addComponent<Obstacle>();
    for (float side : {-1.0f, 1.0f}) {
        GameObject& post =
            child(piece, "BarrierPost", {x + side * 2.9f, kBarrierHigh / 2, item.z + 1});
        visual(post, art.box, art.metal, {0.3f, kBarrierHigh, 0.3f});
    }
}

void PieceBuilder::buildRamp(GameObject& piece, const PieceItem& item, int lane) {
    const RunArt& art = RunArt::get();
    // The kicker is drawn only: its trigger launches the rider as it rolls on, so a solid
    // slope would just be a bump under the launch.
    GameObject& kicker = child(piece, "ramp", {laneX(lane), 0, item.z + item.length / 2});
    visual(kicker, art.wedge, art.ramp, {5.6f, 3.0f, item.length});
    GameObject& launch = child(piece, "Jumper", {laneX(lane), 2, item.z + 2});
    launch.setTag("Jumper");
    auto& trigger = launch.addComponent<BoxCollider>();
    trigger.setSize({5.0f, 4.0f, 4.0f});
    trigger.setIsTrigger(true);
}

void PieceBuilder::buildCrossing(GameObject& piece, const PieceItem& item, const char* name,
                                 float height) {
    const RunArt& art = RunArt::get();
    GameObject& wall = child(piece, name, {0, height / 2, item.z + item.length / 2});
    wall.setTag("Obstacle");
    wall.setLayer(layers::kObstacles);
    visual(wall, art.box, height > 5 ? art.brick : art.hazard, {21, height, item.length});
    wall.addComponent<BoxCollider>();
    wall.addComponent<Obstacle>();
    // Over the wall, the way a ramp's launch carries the rider: passing it counts the wall
    // as cleared.
    GameObject& over =
        child(piece, "Clearmark", {0, height + kClearmarkHeight / 2, item.z + item.length / 2});
    auto& mark = over.addComponent<BoxCollider>();
    mark.setSize({21, kClearmarkHeight, item.length});
    mark.setIsTrigger(true);
    over.addComponent<Obstaclecleared>();
}

GameObject& PieceBuilder::coin(GameObject& parent, const glm::vec3& at) {
    const RunArt& art = RunArt::get();
    GameObject& c = child(parent, "Coin_new", at);
    c.setTag("Coin");
    c.setLayer(layers::kCoins);
    c.transform().setLocalEulerAngles({90, 0, 0});
    visual(c, art.coin, art.coinGold, {1.8f, 1.8f, 1.8f});
    c.addComponent<BoxCollider>().setIsTrigger(true);
    return c;
}

void PieceBuilder::buildCoins(GameObject& piece, const PieceItem& item, int lane) {
    for (float z = item.z; z <= item.z + item.length; z += kCoinSpacing)
        coin(piece, {laneX(lane), kCoinHeight, z});
}

void PieceBuilder::buildCoinArc(GameObject& piece, const PieceItem& item, int lane) {
    // Along the first rise of a launch: low enough to be met at any launch speed.
    for (int i = 0; i < 6; ++i) {
        const float along = static_cast<float>(i);
        coin(piece, {laneX(lane), 5.0f + along * 2.5f, item.z + 10 + along * 6});
    }
}

void PieceBuilder::buildGapTrigger(GameObject& piece, const PieceItem& item, int lane) {
    const RunArt& art = RunArt::get();
    const float width = kStripEdges[static_cast<std::size_t>(lane) + 1] -
                        kStripEdges[static_cast<std::size_t>(lane)];
    GameObject& fall = child(piece, "Camtrigger", {laneX(lane), -8, item.z + item.length / 2});
    auto& trigger = fall.addComponent<BoxCollider>();
    trigger.setSize({width, 4, item.length});
    trigger.setIsTrigger(true);
    // Warning stripes on the road at both rims, where the lane lines stop.
    for (const float edge : {item.z - kGapRim / 2, item.z + item.length + kGapRim / 2}) {
        GameObject& stripe = child(piece, "GapEdge", {laneX(lane), 0.03f, edge});
        visual(stripe, art.box, art.hazard, {width, 0.06f, kGapRim});
    }
    buildPit(piece, item, lane);
}

void PieceBuilder::buildPit(GameObject& piece, const PieceItem& item, int lane) {
    const RunArt& art = RunArt::get();
    // A hole reads as a hazard only if it looks like one: a dark shaft with walls and a
    // floor, not a window onto the sky under the street. Drawn only: a fall goes on through
    // to the trigger under it.
    const auto i = static_cast<std::size_t>(lane);
    const float x0 = kStripEdges[i], x1 = kStripEdges[i + 1];
    const float midX = (x0 + x1) / 2, midZ = item.z + item.length / 2;
    const float depth = kPitDepth;
    GameObject& floor = child(piece, "PitFloor", {midX, -depth, midZ});
    visual(floor, art.box, art.pitFloor, {x1 - x0, 0.2f, item.length});
    for (const float z : {item.z, item.z + item.length}) {
        GameObject& wall = child(piece, "PitWall", {midX, -depth / 2, z});
        visual(wall, art.box, art.pitWall, {x1 - x0, depth, 0.2f});
    }
    for (const float x : {x0, x1}) {
        GameObject& wall = child(piece, "PitWall", {x, -depth / 2, midZ});
        visual(wall, art.box, art.pitWall, {0.2f, depth, item.length});
    }
}

void PieceBuilder::buildSavePoint(GameObject& piece, const PieceItem& item) {
    GameObject& save = child(piece, "Savepoint", {0, 4, item.z});
    save.setTag("Savepoint");
    auto& trigger = save.addComponent<BoxCollider>();
    trigger.setSize({22, 8, item.length});
    trigger.setIsTrigger(true);
}

void PieceBuilder::buildTruck(GameObject& piece, const PieceItem& item, int lane) {
    const RunArt& art = RunArt::get();
    GameObject& truck = child(piece, "Truck", {laneX(lane), 3.5f, item.z + item.length / 2});
    truck.setTag("Obstacle");
    truck.setLayer(layers::kObstacles);
    visual(truck, art.box, art.truckPaint, {5.4f, 7, item.length});
    truck.addComponent<BoxCollider>();
    truck.addComponent<Obstacle>();
    GameObject& stop = child(piece, "TruckStop", {laneX(lane), 3.5f, item.to + item.length / 2});
    auto& mover = truck.addComponent<Loopmove>();
    mover.waypoints.push_back(Ref<GameObject>(stop));
    mover.speed = kTruckSpeed;
    mover.loop = false;
    // Started as the rider enters the piece, so it is seen coming.
    GameObject& start = child(piece, "TruckTrigger", {0, 4, 8});
    auto& trigger = start.addComponent<BoxCollider>();
    trigger.setSize({22, 8, 2});
    trigger.setIsTrigger(true);
    start.addComponent<Trucktrigger>().Truckobj = Ref<GameObject>(truck);
}

void PieceBuilder::buildHump(GameObject& piece, const PieceItem& item) {
    const RunArt& art = RunArt::get();
    const float top = item.length - 2 * kHumpRamp;
    auto incline = [&](float z, bool up) {
        GameObject& w = child(piece, "Ground", {0, 0, z + kHumpRamp / 2});
        w.setTag("Ground");
        if (!up) w.transform().setLocalEulerAngles({0, 180, 0});
        visual(w, art.wedge, art.asphalt, {22, kHumpHeight, kHumpRamp});
        auto& hull = w.addComponent<MeshCollider>();
        hull.setConvex(true);
        // The wedge's own corners, in the unit space the object's scale stretches.
        hull.setMesh({{-0.5f, 0, -0.5f},
                      {0.5f, 0, -0.5f},
                      {-0.5f, 0, 0.5f},
                      {0.5f, 0, 0.5f},
                      {-0.5f, 1, 0.5f},
                      {0.5f, 1, 0.5f}},
                     {});
        GameObject& sensor = child(piece, up ? "Slope" : "Downslope", {0, 1.5f, z + kHumpRamp / 2});
        sensor.setTag(up ? "Slope" : "Downslope");
        auto& trigger = sensor.addComponent<BoxCollider>();
        trigger.setSize({22, 3, kHumpRamp});
        trigger.setIsTrigger(true);
    };
    incline(item.z, true);
    GameObject& deck =
        child(piece, "Ground", {0, kHumpHeight - 0.5f, item.z + kHumpRamp + top / 2});
    deck.setTag("Ground");
    visual(deck, art.box, art.asphalt, {22, 1, top});
    deck.addComponent<BoxCollider>();
    incline(item.z + kHumpRamp + top, false);
}

void PieceBuilder::buildHopper(GameObject& piece, const PieceItem& item) {
    const RunArt& art = RunArt::get();
    const bool fromRight = item.lanes == kRight;
    // The body lands on the road but passes through the rider; its trigger child is what the
    // rider takes.
    GameObject& hopper = child(piece, "Hopper", {fromRight ? 12.0f : -12.0f, 1.2f, item.z});
    hopper.setLayer(layers::kProps);
    hopper.addComponent<SphereCollider>().setRadius(1.2f);
    auto& body = hopper.addComponent<Rigidbody>();
    body.setMass(1);
    body.setConstraints(kFreezeRotation);
    auto& hops = hopper.addComponent<jumpingObject>();
    hops.ToLeft = fromRight;
    GameObject& clone = child(hopper, "Clone", {0, 0, 0});
    clone.setTag("Clone");
    clone.setLayer(layers::kRiderOnly);
    visual(clone, art.sphere, art.hopper, {2.4f, 2.4f, 2.4f});
    auto& take = clone.addComponent<SphereCollider>();
    take.setRadius(0.5f);
    take.setIsTrigger(true);
}

void PieceBuilder::addSkyCoins(GameObject& piece) {
    for (int lane = 0; lane < 3; ++lane) {
        GameObject& row = child(piece, "SkyCoins", {0, 0, 0});
        for (float z = 20; z < kPieceLength - 10; z += kCoinSpacing * 1.5f)
            coin(row, {laneX(lane), kSkyCoinHeight, z});
        skyRows_.push_back(Ref<GameObject>(row));
    }
}

}  // namespace lr
