#include "content/course/course_themes.h"

#include <memory>
#include <string>

#include "content/pieces/piece_art.h"
#include "content/pieces/piece_parts.h"
#include "content/pieces/piece_table.h"
#include "content/track/run_art.h"
#include "course/course_theme.h"
#include "course/loop_track_cs.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture_builder.h"
#include "presentation/arrow_panel_animation.h"

namespace lr::course_themes {

namespace {

namespace p = pieces;

enum class Props { City, Beach, Forest, Canyon, Snow };

/// One theme's look. The road, its verges and the sky set the mood; the props say where the
/// rider is; blocks and bars are coloured to stand out from the road of their own theme.
struct Look {
    const char* name;
    ThemeSky sky;
    glm::vec4 road, verge, lane, block, blockTrim, bar, propA, propB, propC;
    Props props;
};

const std::array<Look, kCount> kLooks{{
    {"city night",
     {{0.02f, 0.03f, 0.10f, 1}, {0.20f, 0.12f, 0.32f, 1}, {0.12f, 0.10f, 0.22f}},
     {0.16f, 0.16f, 0.20f, 1},
     {0.38f, 0.38f, 0.44f, 1},
     {1.0f, 0.85f, 0.2f, 1},
     {0.85f, 0.15f, 0.12f, 1},
     {1.0f, 0.9f, 0.3f, 1},
     {1.0f, 0.55f, 0.05f, 1},
     {0.14f, 0.16f, 0.30f, 1},
     {1.0f, 0.88f, 0.45f, 1},
     {0.30f, 0.14f, 0.40f, 1},
     Props::City},
    {"beach",
     {{0.10f, 0.55f, 0.95f, 1}, {0.75f, 0.95f, 1.00f, 1}, {0.78f, 0.93f, 0.98f}},
     {0.93f, 0.84f, 0.60f, 1},
     {0.98f, 0.92f, 0.70f, 1},
     {1, 1, 1, 1},
     {0.60f, 0.40f, 0.22f, 1},
     {0.95f, 0.30f, 0.30f, 1},
     {0.10f, 0.55f, 0.90f, 1},
     {0.45f, 0.30f, 0.15f, 1},
     {0.15f, 0.70f, 0.25f, 1},
     {0.95f, 0.25f, 0.30f, 1},
     Props::Beach},
    {"forest",
     {{0.35f, 0.55f, 0.45f, 1}, {0.80f, 0.88f, 0.72f, 1}, {0.62f, 0.72f, 0.58f}},
     {0.38f, 0.29f, 0.18f, 1},
     {0.22f, 0.45f, 0.16f, 1},
     {0.85f, 0.80f, 0.60f, 1},
     {0.42f, 0.26f, 0.12f, 1},
     {0.30f, 0.60f, 0.20f, 1},
     {0.85f, 0.75f, 0.20f, 1},
     {0.35f, 0.22f, 0.10f, 1},
     {0.08f, 0.35f, 0.14f, 1},
     {0.20f, 0.52f, 0.18f, 1},
     Props::Forest},
    {"desert canyon",
     {{0.85f, 0.50f, 0.20f, 1}, {1.00f, 0.85f, 0.55f, 1}, {0.95f, 0.75f, 0.50f}},
     {0.88f, 0.62f, 0.35f, 1},
     {0.70f, 0.30f, 0.18f, 1},
     {0.55f, 0.25f, 0.12f, 1},
     {0.50f, 0.42f, 0.36f, 1},
     {0.35f, 0.28f, 0.22f, 1},
     {0.20f, 0.60f, 0.55f, 1},
     {0.62f, 0.26f, 0.14f, 1},
     {0.25f, 0.55f, 0.20f, 1},
     {0.80f, 0.45f, 0.25f, 1},
     Props::Canyon},
    {"snow",
     {{0.45f, 0.62f, 0.85f, 1}, {0.95f, 0.97f, 1.00f, 1}, {0.92f, 0.95f, 1.00f}},
     {0.82f, 0.90f, 0.98f, 1},
     {0.97f, 0.98f, 1.00f, 1},
     {0.35f, 0.55f, 0.85f, 1},
     {0.55f, 0.85f, 0.98f, 1},
     {0.85f, 0.97f, 1.00f, 1},
     {0.90f, 0.12f, 0.15f, 1},
     {0.12f, 0.30f, 0.22f, 1},
     {1, 1, 1, 1},
     {1.0f, 0.5f, 0.1f, 1},
     Props::Snow},
}};

/// What stands across the three lanes in one row. Every row leaves a way through: a free lane
/// to steer into, a bar to roll under, or a ramp to ride.
enum class Row { BlockC, BlockLR, BlockLC, BlockCR, BlockL, BlockR, Bar, RampC, BoosterC };

/// Each theme's fifteen rows, its own order; one booster pad and two ramps apiece.
constexpr std::array<std::array<Row, kRows>, kCount> kRowsOf{{
    {Row::BlockC, Row::BlockLR, Row::Bar, Row::BlockLC, Row::RampC, Row::BlockCR, Row::BlockL,
     Row::Bar, Row::BlockR, Row::BlockLR, Row::BoosterC, Row::BlockC, Row::RampC, Row::BlockLC,
     Row::Bar},
    {Row::BlockLR, Row::RampC, Row::BlockC, Row::BlockCR, Row::Bar, Row::BlockL, Row::BlockLC,
     Row::BoosterC, Row::BlockR, Row::Bar, Row::BlockLR, Row::RampC, Row::BlockC, Row::BlockCR,
     Row::BlockL},
    {Row::Bar, Row::BlockC, Row::BlockLC, Row::RampC, Row::BlockR, Row::BlockLR, Row::Bar,
     Row::BlockCR, Row::BoosterC, Row::BlockL, Row::BlockC, Row::Bar, Row::RampC, Row::BlockLR,
     Row::BlockR},
    {Row::BlockCR, Row::BlockL, Row::RampC, Row::BlockLR, Row::Bar, Row::BlockC, Row::BoosterC,
     Row::BlockLC, Row::BlockR, Row::RampC, Row::Bar, Row::BlockLR, Row::BlockC, Row::BlockCR,
     Row::Bar},
    {Row::BlockL, Row::Bar, Row::BlockCR, Row::BlockLR, Row::RampC, Row::BlockC, Row::BlockLC,
     Row::Bar, Row::BlockR, Row::BoosterC, Row::BlockLR, Row::BlockC, Row::RampC, Row::Bar,
     Row::BlockCR},
}};

/// The lanes a row blocks, as bits of L, C, R.
int blocked(Row r) {
    switch (r) {
        case Row::BlockC:
            return 2;
        case Row::BlockLR:
            return 5;
        case Row::BlockLC:
            return 3;
        case Row::BlockCR:
            return 6;
        case Row::BlockL:
            return 1;
        case Row::BlockR:
            return 4;
        default:
            return 0;
    }
}

/// A block: as tall as a bus, on the obstacle layer, with a deck on its roof so a rider who
/// comes down on top of it from a flight rides on instead of crashing into its side.
constexpr glm::vec3 kBlockSize{5.0f, 5.0f, 4.0f};
/// The bar a roll gets under: over a rolling rider, under a standing one's head.
constexpr float kBarLow = 2.6f;
constexpr float kBarHigh = 4.4f;
/// Coin rows float above the rider's middle: lower, the ground probe straight down from its
/// middle would meet the coins' triggers instead of the road and let the rider sink.
constexpr float kCoinY = 3.2f;
constexpr glm::vec3 kRampSize{5.0f, 3.0f, 12.0f};
constexpr glm::vec3 kPadSize{5.0f, 0.2f, 12.0f};
/// The road is deep and the roofs reach down into their blocks: a rider coming down fast from
/// a booster flight sinks a step's worth into what it lands on, and through a thin slab the
/// physics would push it out underneath.
constexpr float kRoadDepth = 8.0f;
constexpr float kRoofDepth = 1.5f;
/// The road's colliders overlap the next segment's a little, so the rider never meets an edge.
constexpr float kRoadOverlap = 10.0f;
constexpr float kRoadWidth = 30.0f;
constexpr float kVergeWidth = 120.0f;

struct Builder {
    Engine& engine;
    const Look& look;
    GameObject& root;
    PieceParts parts{engine};
    std::shared_ptr<Material> road = RunArt::flat(look.road, "CourseRoad");
    std::shared_ptr<Material> verge = RunArt::flat(look.verge, "CourseVerge");
    std::shared_ptr<Material> lane = RunArt::flat(look.lane, "CourseLane");
    std::shared_ptr<Material> block = RunArt::flat(look.block, "CourseBlock");
    std::shared_ptr<Material> trim = RunArt::flat(look.blockTrim, "CourseTrim");
    std::shared_ptr<Material> bar = RunArt::flat(look.bar, "CourseBar");
    std::shared_ptr<Material> propA = RunArt::flat(look.propA, "CoursePropA");
    std::shared_ptr<Material> propB = RunArt::flat(look.propB, "CoursePropB");
    std::shared_ptr<Material> propC = RunArt::flat(look.propC, "CoursePropC");

    GameObject& shape(const char* name, const glm::vec3& at, const glm::vec3& size,
                      const std::shared_ptr<const Mesh>& mesh,
                      const std::shared_ptr<Material>& material, GameObject* parent = nullptr) {
        return parts.shape(parent ? *parent : root, name, at, size, mesh, material);
    }
    GameObject& box(const char* name, const glm::vec3& at, const glm::vec3& size,
                    const std::shared_ptr<Material>& material, GameObject* parent = nullptr) {
        return shape(name, at, size, PieceArt::get().box, material, parent);
    }

    void ground();
    void rows();
    void row(Row r, float z);
    void blockAt(float x, float z);
    void barAt(float z);
    void rampAt(float x, float z);
    void boosterAt(float x, float z);
    void coinRow(int freeLanes, float z);
    void props();
    void propAt(float x, float z, int i);
};

void Builder::ground() {
    const float length = LoopTrackCs::segmentLength + kRoadOverlap;
    const float mid = LoopTrackCs::segmentLength / 2;
    parts.solidBox(root, "Road", p::kGround, p::kGroundLayer, {0, -kRoadDepth / 2, mid},
                   {kRoadWidth, kRoadDepth, length}, road);
    for (float side : {-1.0f, 1.0f}) {
        box("Verge", {side * (kRoadWidth + kVergeWidth) / 2, -0.55f, mid}, {kVergeWidth, 1, length},
            verge);
        box("LaneLine", {side * 3.5f, 0.01f, mid}, {0.3f, 0.02f, length}, lane);
    }
}

void Builder::blockAt(float x, float z) {
    parts.solidBox(root, "Block", "Obstacle", p::kObstacleLayer, {x, kBlockSize.y / 2, z},
                   kBlockSize, block);
    parts.solidBox(root, "Roof", p::kGround, p::kGroundLayer,
                   {x, kBlockSize.y + 0.3f - kRoofDepth / 2, z},
                   {kBlockSize.x + 0.2f, kRoofDepth, kBlockSize.z + 0.2f}, trim);
    // A band across the front, so the block reads as the theme's own thing from afar.
    box("Band", {x, kBlockSize.y * 0.6f, z - kBlockSize.z / 2 - 0.05f}, {kBlockSize.x, 0.8f, 0.1f},
        trim);
}

void Builder::barAt(float z) {
    GameObject& b = parts.solidBox(root, "RollBar", "SlideObstacle", p::kSlideObstacleLayer,
                                   {0, (kBarLow + kBarHigh) / 2, z},
                                   {kRoadWidth - 6, kBarHigh - kBarLow, 1.2f}, bar);
    (void)b;
    for (float x : {-12.5f, 12.5f}) box("BarPost", {x, kBarHigh / 2, z}, {1, kBarHigh, 1}, trim);
}

void Builder::rampAt(float x, float z) {
    const PieceArt& art = PieceArt::get();
    GameObject& slope = shape("Slope", {x, 0, z}, kRampSize, art.wedge, trim);
    slope.setTag(std::string(p::kGround));
    parts.meshCollider(slope, true);
    parts.trigger(root, "RampStart", p::kRamp, p::kGroundLayer, {x, 1.5f, z - kRampSize.z / 2},
                  {kRampSize.x, 3, 2});
    parts.coins(root, {x, 6, z + 6}, {x, 9, z + 26}, 5);
}

void Builder::boosterAt(float x, float z) {
    static const std::shared_ptr<const Texture> arrows = TextureBuilder::makeTexture(
        TextureBuilder::icon(IconShape::ArrowUp, 64, {255, 255, 255, 255}));
    parts.solidBox(root, "BoosterPad", p::kGround, p::kGroundLayer, {x, 0.1f, z}, kPadSize, bar);
    auto material = RunArt::flat({1.0f, 0.95f, 0.3f, 1}, "BoosterArrows");
    material->mainTexture = arrows;
    material->lit = false;
    material->blend = BlendMode::AlphaBlend;
    material->textureScale = {1, 3};
    GameObject& panel =
        box("BoosterArrows", {x, 0.25f, z}, {kPadSize.x - 1, 0.02f, kPadSize.z}, material);
    // The arrows run forward under the rider's wheels, the way the pad throws it.
    auto& scroll = panel.addComponent<ArrowPanelAnimation>();
    scroll.front = true;
    scroll.backward = true;
    scroll.AnimationSpeed = 1.5f;
    parts.trigger(root, "Boost", p::kBooster, p::kGroundLayer, {x, 1.5f, z}, {kPadSize.x, 3, 6});
}

void Builder::coinRow(int freeLanes, float z) {
    for (int l = 0; l < 3; ++l) {
        if (!(freeLanes & (1 << l))) continue;
        const float x = kLaneXs[static_cast<std::size_t>(l)];
        parts.coins(root, {x, kCoinY, z - 12}, {x, kCoinY, z + 12}, 5);
        return;  // one lane of coins a row: a line to follow, not a carpet
    }
}

void Builder::row(Row r, float z) {
    const int lanes = blocked(r);
    for (int l = 0; l < 3; ++l) {
        if (lanes & (1 << l)) blockAt(kLaneXs[static_cast<std::size_t>(l)], z);
    }
    if (r == Row::Bar) barAt(z);
    if (r == Row::RampC) rampAt(0, z);
    if (r == Row::BoosterC) boosterAt(0, z);
}

/// The row after a ramp is where a rider flying off it comes down, in the centre lane and too
/// high to roll: that row keeps the centre lane free and has no bar.
Row landing(Row r) {
    switch (r) {
        case Row::Bar:
            return Row::BlockLR;
        case Row::BlockC:
            return Row::BlockR;
        case Row::BlockCR:
            return Row::BlockR;
        case Row::BlockLC:
            return Row::BlockL;
        default:
            return r;
    }
}

Row rowOf(const std::array<Row, kRows>& order, int i) {
    const Row r = order[static_cast<std::size_t>(i)];
    return i > 0 && order[static_cast<std::size_t>(i - 1)] == Row::RampC ? landing(r) : r;
}

void Builder::rows() {
    const auto& order = kRowsOf[static_cast<std::size_t>(&look - kLooks.data())];
    for (int i = 0; i < kRows; ++i) {
        const float z = kClearStart + kRowStep * static_cast<float>(i);
        const Row r = rowOf(order, i);
        row(r, z);
        // Coins midway to the next row, in a lane that row leaves free.
        const Row next = i + 1 < kRows ? rowOf(order, i + 1) : Row::Bar;
        coinRow(~blocked(next) & 7 & ~(r == Row::RampC ? 2 : 0), z + kRowStep / 2);
    }
}

void Builder::propAt(float x, float z, int i) {
    const PieceArt& art = PieceArt::get();
    const float side = x < 0 ? -1.0f : 1.0f;
    const float vary = static_cast<float>((i * 37) % 11) / 10.0f;  // 0..1, the same each build
    GameObject& prop = engine.createObject("Prop");
    prop.transform().setParent(&root.transform(), false);
    prop.transform().setLocalPosition({x, 0, z});
    switch (look.props) {
        case Props::City: {
            const float h = 18 + 30 * vary;
            box("Tower", {side * 4, h / 2, 0}, {12, h, 14}, i % 2 ? propA : propC, &prop);
            for (int w = 1; w < static_cast<int>(h / 6); ++w)
                box("Windows", {side * 4 - side * 6.05f, 6.0f * static_cast<float>(w), 0},
                    {0.1f, 1.6f, 10}, propB, &prop);
            break;
        }
        case Props::Beach: {
            shape("Trunk", {0, 6, 0}, {0.9f, 12, 0.9f}, art.cylinder, propA, &prop)
                .transform()
                .setLocalEulerAngles({0, 0, side * 8});
            for (int leaf = 0; leaf < 3; ++leaf)
                shape("Leaf", {side * -0.8f + 1.5f * static_cast<float>(leaf - 1), 12, 0},
                      {4, 1, 2}, art.sphere, propB, &prop);
            if (i % 3 == 0) {
                shape("Umbrella", {side * -8, 4, 0}, {6, 1.5f, 6}, art.cone, propC, &prop);
                shape("Pole", {side * -8, 2, 0}, {0.3f, 4, 0.3f}, art.cylinder, propA, &prop);
            }
            break;
        }
        case Props::Forest: {
            for (int t = 0; t < 2; ++t) {
                const float dx = static_cast<float>(t) * side * 9;
                const float h = 10 + 8 * vary;
                shape("Trunk", {dx, 2, 0}, {1, 4, 1}, art.cylinder, propA, &prop);
                shape("Crown", {dx, 4 + h / 2, 0}, {6, h, 6}, art.cone, propB, &prop);
            }
            if (i % 2 == 0)
                shape("Bush", {side * -5, 1, 6}, {4, 2.5f, 4}, art.sphere, propC, &prop);
            break;
        }
        case Props::Canyon: {
            const float h = 25 + 30 * vary;
            box("Mesa", {side * 22, h / 2, 0}, {30, h, 34}, i % 2 ? propA : propC, &prop);
            if (i % 2 == 0) {
                shape("Cactus", {side * -6, 3, 0}, {1.2f, 6, 1.2f}, art.cylinder, propB, &prop);
                shape("Arm", {side * -6 + 1.2f, 4, 0}, {0.8f, 2.5f, 0.8f}, art.cylinder, propB,
                      &prop);
            }
            break;
        }
        case Props::Snow: {
            const float h = 9 + 7 * vary;
            shape("Trunk", {0, 1.5f, 0}, {1, 3, 1}, art.cylinder, propA, &prop);
            shape("Crown", {0, 3 + h / 2, 0}, {6, h, 6}, art.cone, propA, &prop);
            shape("SnowCap", {0, 3 + h * 0.8f, 0}, {3.4f, h * 0.42f, 3.4f}, art.cone, propB, &prop);
            if (i % 3 == 0) {
                for (int b = 0; b < 3; ++b) {
                    const float r = 2.4f - 0.6f * static_cast<float>(b);
                    shape("Snowman", {side * -7, 1 + 1.8f * static_cast<float>(b), 0}, {r, r, r},
                          art.sphere, propB, &prop);
                }
                shape("Nose", {side * -7, 4.8f, -0.8f}, {0.3f, 0.3f, 1}, art.cone, propC, &prop);
            }
            break;
        }
    }
}

void Builder::props() {
    int i = 0;
    for (float z = 0; z < LoopTrackCs::segmentLength; z += 45.0f, ++i) {
        propAt(-24, z, i);
        propAt(24, z + 22, i + 7);
    }
}

}  // namespace

std::string_view name(int theme) {
    return kLooks[static_cast<std::size_t>(theme % kCount)].name;
}

const ThemeSky& sky(int theme) {
    return kLooks[static_cast<std::size_t>(theme % kCount)].sky;
}

GameObject& build(Engine& engine, int theme, const glm::vec3& parkedAt) {
    const Look& look = kLooks[static_cast<std::size_t>(theme % kCount)];
    GameObject& root = engine.createObject(std::string("Theme ") + look.name);
    root.transform().setPosition(parkedAt);
    Builder b{engine, look, root};
    b.ground();
    b.rows();
    b.props();
    root.addComponent<CourseTheme>().themeName = look.name;
    return root;
}

GameObject& buildTopcoins(Engine& engine) {
    GameObject& root = engine.createObject("Topcoins");
    PieceParts parts(engine);
    for (float x : kLaneXs) parts.coins(root, {x, 0, 0}, {x, 0, 480}, 25);
    root.addComponent<CourseTheme>().themeName = "top coins";
    root.setActive(false);
    return root;
}

}  // namespace lr::course_themes
