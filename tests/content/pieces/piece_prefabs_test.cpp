/*
 * Checks the level editor's pieces as live objects: their colliders, a full save and reopen, their
 * motion, their explosions and their button icons. Three of the tests walk the piece table, so a
 * new row is covered as soon as it is added, provided roleOf gives the right answer for it. The
 * round trip places the pieces, saves them through LevelParser, waits for LevelPlay and compares
 * what spawns there with what was placed. The pieces are handed over through the static list
 * MainView::allobjs, which the fixture clears.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/levelserver/level_text.h"
#include "content/pieces/piece_icons.h"
#include "content/pieces/piece_table.h"
#include "editor/main_view.h"
#include "editor/piece_blast.h"
#include "levels/level_number.h"
#include "levels/level_parser.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "tests/content/pieces/piece_fixture.h"

namespace lr {
namespace {

namespace p = pieces;

/// A part a piece must have for the straight-track rider to take it as its table says.
struct Role {
    const char* tag;
    int layer;
    bool trigger;
};

// Resource names are tested before most tags, so a named piece gets its own answer; a row that
// matches nothing must have a solid obstacle. The tag returned belongs to the part with the
// collider and can differ from the piece's own: SavePoint needs a Key part.
Role roleOf(const p::PieceRow& row) {
    const std::string_view r = row.resource;
    if (r == "rocket" || r == "Booster") return {"Booster", p::kGroundLayer, true};
    if (r == "bomb" || r == "Dynamite") return {"Obstacle", p::kObstacleLayer, true};
    if (r == "SavePoint") return {"Key", p::kGroundLayer, true};
    if (r == "circle" || r == "InsideCurve" || row.tag == "Ground")
        return {"Ground", p::kGroundLayer, false};
    if (row.tag == "SlideObstacle") return {"SlideObstacle", p::kSlideObstacleLayer, false};
    return {"Obstacle", p::kObstacleLayer, false};
}

bool hasPart(GameObject& piece, const Role& role) {
    std::vector<Collider*> colliders;
    std::vector<GameObject*> open{&piece};
    while (!open.empty()) {
        GameObject* o = open.back();
        open.pop_back();
        for (Transform* c : o->transform().children()) open.push_back(&c->gameObject());
        o->getComponents<Collider>(colliders);
    }
    for (Collider* c : colliders) {
        const GameObject& part = c->gameObject();
        // One collider must match on all three counts; the right tag on one part and the right
        // trigger flag on another do not add up.
        if (part.tag() == role.tag && part.layer() == role.layer && c->isTrigger() == role.trigger)
            return true;
    }
    return false;
}

using PiecePrefabsTest = PieceFixture;

TEST_F(PiecePrefabsTest, EveryPieceCarriesItsTagAndThePartItsRoleNeeds) {
    for (const p::PieceRow& row : p::kPieceTable) {
        GameObject* piece = engine.instantiate(row.resource);
        ASSERT_NE(piece, nullptr) << row.resource;
        EXPECT_EQ(piece->tag(), row.tag) << row.resource;
        const Role role = roleOf(row);
        EXPECT_TRUE(hasPart(*piece, role)) << row.resource << " has no " << role.tag << " part";
    }
    GameObject* savePoint = engine.instantiate("savePoint");
    ASSERT_NE(savePoint, nullptr);
    EXPECT_EQ(savePoint->name(), "BoxBiglThin") << "savePoint is built from BoxBiglThin";
    frames(3);
    EXPECT_EQ(engine.log().contractErrors(), 0);
}

TEST_F(PiecePrefabsTest, EveryPieceComesBackFromSaveStoreOpenAndSpawnToSevenDigits) {
    struct Expected {
        std::string name;
        glm::vec3 at;
        float rotz;
    };
    std::vector<Expected> placed;
    int i = 0;
    for (const p::PieceRow& row : p::kPieceTable) {
        const float k = static_cast<float>(i++);
        // Uneven factors give digits that careless rounding would change: the second row, k = 1,
        // lands near -6.0654321, 0.0370001, 17.778777.
        const glm::vec3 at{1.23456789f * k - 7.3f, 0.0370001f * k, 17.777777f * k + 0.001f};
        // fmod keeps the angle within one turn: k = 10 gives 373.1234567, which becomes
        // 13.1234567.
        const float rotz = std::fmod(37.3f * k + 0.1234567f, 360.0f);
        GameObject& piece = *engine.instantiate(row.resource, at);
        // A row's name can differ from its resource, as savePoint and BoxBiglThin do, and the
        // reopened piece is compared and looked up by name.
        piece.setName(std::string(row.name));
        piece.transform().setEulerAngles({0, 0, rotz});
        MainView::allobjs.emplace_back(piece);
        placed.push_back({std::string(row.name), at, rotz});
    }
    LevelParser& parser = *LevelParser::mee;
    parser.saveLevel(true);
    const std::string saved = parser.levelXml;
    EXPECT_EQ(levelserver::checkLevelText(saved), std::nullopt) << "the level server refuses it";
    parser.openLevel(parser.FileName, true);
    for (int f = 0; f < 60 && engine.activeScene() != "LevelPlay"; ++f) frames();
    ASSERT_EQ(engine.activeScene(), "LevelPlay");
    // The loop below indexes allobjs up to this count, so a short spawn has to stop the test here.
    // The pieces must also come back in the order they were placed.
    ASSERT_EQ(parser.spawnLevelPieces(), static_cast<int>(placed.size()));

    using level_number::format;
    for (std::size_t n = 0; n < placed.size(); ++n) {
        const GameObject& piece = *MainView::allobjs[n];
        const glm::vec3 at = piece.transform().position();
        EXPECT_EQ(piece.name(), placed[n].name);
        EXPECT_EQ(piece.tag(), p::findByName(placed[n].name)->tag);
        // Both sides go through format, so positions need to agree only to the digits it keeps.
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_EQ(format(at[axis]), format(placed[n].at[axis])) << placed[n].name << axis;
        EXPECT_NEAR(piece.transform().eulerAngles().z, placed[n].rotz, 1e-3) << placed[n].name;
    }
    EXPECT_EQ(parser.buildLevelXml(), saved) << "a reopened level saves to the same text";
    EXPECT_EQ(engine.log().contractErrors(), 0);
}

TEST_F(PiecePrefabsTest, TheRotaterTurnsHalfATurnEveryFourSecondsAndKeepsTurning) {
    ASSERT_NE(engine.instantiate("CircleRotater"), nullptr);
    GameObject* ring = engine.find("CircleRotater/Turner");
    ASSERT_NE(ring, nullptr);
    std::vector<float> angles;
    for (int second = 0; second < 6; ++second) {
        engine.runFor(1.0);
        angles.push_back(ring->transform().localEulerAngles().y);
    }
    // angles[n] is read after n + 1 seconds. At 45 degrees a second a half turn ends after four,
    // and the reading after five is 45 again rather than 225.
    EXPECT_NEAR(angles[0], 45, 3);
    EXPECT_NEAR(angles[1], 90, 3);
    EXPECT_NEAR(angles[4], 45, 3) << "a second half turn after the first";
    EXPECT_NEAR(angles[5], 90, 3);
}

TEST_F(PiecePrefabsTest, ChargesBlowUpUnderTheRiderAndNothingElse) {
    for (const char* resource : {"bomb", "Dynamite"}) {
        // The ground layer is the control: the same body on the same path must leave the charge
        // whole.
        for (const int layer : {p::kRiderLayer, p::kGroundLayer}) {
            SCOPED_TRACE(std::string(resource) + " met on layer " + std::to_string(layer));
            GameObject& piece = *engine.instantiate(resource, {0, 0, 0});
            GameObject& rider = engine.createObject("Rider");
            rider.setLayer(layer);
            // At 30 units a second the box covers the 12 to the charge in 0.4 s and is 6 beyond it
            // when the first 0.6 s are up.
            rider.transform().setPosition({0, 2, -12});
            rider.addComponent<BoxCollider>().setSize({1, 2, 1});
            auto& body = rider.addComponent<Rigidbody>();
            body.setUseGravity(false);
            body.setVelocity({0, 0, 30});
            PieceBlast* blast = piece.getComponentInChildren<PieceBlast>();
            ASSERT_NE(blast, nullptr);
            GameObject* burst = blast->burst.get();
            engine.runFor(0.6);
            const bool byRider = layer == p::kRiderLayer;
            EXPECT_EQ(blast->blown(), byRider);
            EXPECT_EQ(blast->charge->activeSelf(), !byRider);
            EXPECT_EQ(burst->activeSelf(), byRider);
            engine.runFor(0.6);
            EXPECT_FALSE(burst->activeSelf()) << "the burst is gone again";
            engine.destroy(piece);
            engine.destroy(rider);
            frames();
        }
    }
}

TEST(PieceIcons, EveryButtonHasItsOwnIconAndNothingElseHasOne) {
    std::set<std::vector<std::uint8_t>> seen;
    for (const p::PieceRow& row : p::kPieceTable) {
        const auto icon = PieceIcons::find(row.icon);
        if (row.icon.empty()) {
            // A row without a button has an empty icon, so the name it would have had is built
            // here to prove that nothing answers to it.
            EXPECT_EQ(PieceIcons::find(std::string(p::kIconPrefix) + std::string(row.resource)),
                      nullptr);
            continue;
        }
        ASSERT_NE(icon, nullptr) << row.icon;
        EXPECT_EQ(icon, PieceIcons::find(row.icon)) << "made once";
        const Image& image = icon->image();
        ASSERT_EQ(image.width(), PieceIcons::kPixels);
        const std::vector<std::uint8_t> bytes(image.data(),
                                              image.data() + image.pixels().size() * 4);
        EXPECT_TRUE(seen.insert(bytes).second) << row.icon << " looks like another icon";
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(p::kButtonCount));
}

}  // namespace
}  // namespace lr
