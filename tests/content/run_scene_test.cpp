#include "content/scenes/run_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "content/content_registry.h"
#include "content/track/piece_builder.h"
#include "content/track/piece_layout.h"
#include "game/saved_keys.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/store/key_value_store.h"
#include "platform/store/store_system.h"
#include "presentation/camcontrol.h"
#include "presentation/cameraf.h"
#include "runner/loopingtrack.h"
#include "runner/player.h"
#include "runner/poolmanager.h"

namespace lr {
namespace {

namespace fs = std::filesystem;

/// The real run scene with the autopilot on, in a fresh data folder, on the virtual clock.
class RunSceneTest : public ::testing::Test {
protected:
    RunSceneTest() : RunSceneTest(false) {}
    /// With `lessonDone`, the store says the first-run swipe lesson was had already; without
    /// `autoplay` nobody steers the rider.
    explicit RunSceneTest(bool lessonDone, bool autoplay = true) {
        std::string pattern = (fs::temp_directory_path() / "lr-scene-XXXXXX").string();
        if (mkdtemp(pattern.data())) dataDir_ = pattern;
        engine.random().setSeed(7);
        engine.addSystem(std::make_unique<Input>());
        engine.addSystem(std::make_unique<StoreSystem>(
            std::make_unique<KeyValueStore>(KeyValueStore::fileIn(dataDir_), engine.log())));
        if (lessonDone) progressStore(engine).setText(SavedKeys::HelpShownKey, SavedKeys::kTrue);
        ContentConfig config;
        config.autoplay = autoplay;
        registerContent(engine, config);
        engine.loadScene(kRunSceneName);
        // One frame builds the scene, the next starts it (the rider comes to life there).
        engine.frame(Engine::kVirtualFrame);
        engine.frame(Engine::kVirtualFrame);
    }
    ~RunSceneTest() override {
        std::error_code ec;
        fs::remove_all(dataDir_, ec);
    }

    Loopingtrack& track() { return *engine.find("Track")->getComponent<Loopingtrack>(); }
    Player& rider() { return *Player::Mee; }
    void seconds(double s) { engine.runFor(s, Engine::kVirtualFrame); }
    std::string crashLine() {
        for (const std::string& line : engine.log().lines())
            if (line.find("crashed into") != std::string::npos) return line;
        return "no crash line in the log";
    }

    Engine engine;

private:
    std::string dataDir_;
};

TEST_F(RunSceneTest, SceneHoldsTheRiderTwoGroupsOfPiecesAndThePickUps) {
    Loopingtrack& t = track();
    ASSERT_EQ(t.Group1.size(), 35u);
    ASSERT_EQ(t.Group2.size(), 35u);
    for (const auto* list : {&t.Boosterpwr, &t.Magnetpwr, &t.Doublepwr, &t.Keypwr, &t.Shieldpwr})
        EXPECT_EQ(list->size(), 3u);
    EXPECT_EQ(t.Topcoinsgroup.size(), 18u);  // three sky rows on each booster piece, twice
    seconds(0.1);
    ASSERT_NE(Player::Mee, nullptr);
    EXPECT_EQ(rider().looks.size(), 10u);
    EXPECT_EQ(engine.log().contractErrors(), 0);
}

// The rider never calls the cameras: the prefab wires its events to them, and the run's
// opening and respawns move the camera only through that wiring.
TEST_F(RunSceneTest, TheRidersEventsReachTheRunCameras) {
    seconds(8.5);
    ASSERT_NE(Camcontrol::Mee, nullptr);
    ASSERT_NE(Cameraf::Mee, nullptr);
    EXPECT_FALSE(Camcontrol::Mee->Ismoving) << "the close-in ended with the second speed step";
    EXPECT_FALSE(Camcontrol::Mee->Isgoto) << "the swing ended with the third";
    EXPECT_TRUE(Cameraf::Mee->Nowfollow);

    const glm::vec3 ground = rider().transform().position();
    Camcontrol::Mee->ShowFail();
    rider().events.respawned(ground);
    EXPECT_FALSE(Cameraf::Mee->Nowfollow) << "the follow camera holds until the rider rolls";
    EXPECT_TRUE(Cameraf::Mee->enabled()) << "and follows again after the fail view";
    EXPECT_FALSE(Camcontrol::Mee->Islevelfail);
    rider().events.resumed();
    EXPECT_TRUE(Cameraf::Mee->Nowfollow);
}

TEST_F(RunSceneTest, TenSeededMinutesOfAutopilotEndWithoutACrash) {
    seconds(600);
    EXPECT_FALSE(rider().Iscrashed) << crashLine();
    // Ten minutes of a speed that starts at 45 and rises: well over 30 km of street.
    EXPECT_GT(rider().transform().position().z, 25000.0f);
    EXPECT_EQ(engine.log().contractErrors(), 0);
}

/// The rider's own sensors ride on it but stand apart from it in the physics: the magnet
/// collector still pulls coins in from the lanes around.
class RiderSensorTest : public RunSceneTest {
protected:
    RiderSensorTest() : RunSceneTest(true) {}
};

TEST_F(RiderSensorTest, AMagnetPullsCoinsIn) {
    while (rider().transform().position().z < 30) engine.frame(Engine::kVirtualFrame);
    GameObject& magnet = *track().Magnetpwr.back();
    rider().onTriggerEnter(*magnet.getComponent<Collider>());
    ASSERT_TRUE(rider().magnetEnabled);
    bool flying = false;
    for (int frame = 0; frame < 300 && !flying; ++frame) {
        engine.frame(Engine::kVirtualFrame);
        for (const Ref<GameObject>& coin : Poolmanager::Mee->Objects)
            flying = flying || (coin && coin->activeSelf());
    }
    EXPECT_TRUE(flying) << "no coin flew to the rider in five seconds of magnet";
}

/// A rider nobody steers, on pieces laid by hand.
class UnsteeredRiderTest : public RunSceneTest {
protected:
    UnsteeredRiderTest() : RunSceneTest(true, false) {}
};

// Two faults kept a rider falling for ever. The fall's speed outlived the respawn and carried
// the rider through the road; and the save point of "gap run" lies 25 metres before the holes
// in its outer lanes, where a respawn in the lane fallen in comes down: into the same hole.
TEST_F(UnsteeredRiderTest, ARiderWhoFellThroughAHoleComesBackOnRoad) {
    const auto& layouts = ordinaryPieces();
    const auto gapRun = std::find_if(layouts.begin(), layouts.end(),
                                     [](const PieceLayout& l) { return l.name == "gap run"; });
    ASSERT_NE(gapRun, layouts.end());
    Loopingtrack& t = track();
    t.setEnabled(false);
    while (rider().Isintro) engine.frame(Engine::kVirtualFrame);
    const float pieceZ = 1000;
    GameObject& piece = *t.Group1[static_cast<std::size_t>(gapRun - layouts.begin())];
    piece.transform().setPosition({0, 0, pieceZ});
    piece.setActive(true);  // laid, as the track wakes what it lays
    const float left = PieceBuilder::laneX(0);
    // Rolled over the save point and off the rim of the left lane's hole.
    rider().Respawnpoint = {0, 4, pieceZ + 35};
    rider().PositionGrnd = {left, 1, pieceZ + 58};
    rider().Index = 0;
    rider().transform().setPosition({left, 1, pieceZ + 62});
    rider().speed = Player::Playervelocity = 45;
    // Six seconds after the fall the rider is put back; two more bring it down on the road (a
    // crash into the crates further on stops the clock, so frames are counted).
    float lowest = 0;
    int respawnFrame = -1;
    for (int frame = 0; frame < 60 * 20 && (respawnFrame < 0 || frame < respawnFrame + 120);
         ++frame) {
        engine.frame(Engine::kVirtualFrame);
        const float y = rider().transform().position().y;
        if (respawnFrame < 0 && y > 5) respawnFrame = frame;
        if (respawnFrame >= 0) lowest = std::min(lowest, y);
    }
    const bool respawned = respawnFrame >= 0;
    ASSERT_TRUE(respawned) << "the fall ends in a respawn";
    EXPECT_GT(lowest, -2.0f) << "fell again, at z " << rider().transform().position().z - pieceZ
                             << " of the piece, x " << rider().transform().position().x;
}

/// Lays one piece at a time by hand, each twice as the track does, and holds the rider's speed,
/// so the autopilot meets every ordinary piece at exactly the speed under test.
class EveryPieceTest : public RunSceneTest, public ::testing::WithParamInterface<float> {
protected:
    EveryPieceTest() : RunSceneTest(true) {}
};

TEST_P(EveryPieceTest, AutopilotCrossesEveryOrdinaryPieceWithoutACrash) {
    const float speed = GetParam();
    Loopingtrack& t = track();
    t.setEnabled(false);
    // The start sequence, on the run-up, at the run's own speeds.
    while (rider().transform().position().z < -60) engine.frame(Engine::kVirtualFrame);
    ASSERT_FALSE(rider().Isintro);
    float nextZ = 0;
    int laid = 0;
    const int pieces = static_cast<int>(ordinaryPieces().size());
    auto layAhead = [&] {
        while (laid < 2 * pieces && nextZ < rider().transform().position().z + 400) {
            const auto& group = laid % 2 == 0 ? t.Group1 : t.Group2;
            group[static_cast<std::size_t>(laid / 2)]->transform().setPosition({0, 0, nextZ});
            nextZ += PieceBuilder::kPieceLength;
            ++laid;
        }
    };
    const float end = static_cast<float>(2 * pieces) * PieceBuilder::kPieceLength;
    while (rider().transform().position().z < end - 20 && !rider().Iscrashed) {
        rider().speed = speed;
        layAhead();
        engine.frame(Engine::kVirtualFrame);
    }
    const int at = static_cast<int>(rider().transform().position().z / PieceBuilder::kPieceLength);
    EXPECT_FALSE(rider().Iscrashed)
        << "crashed on \"" << ordinaryPieces()[static_cast<std::size_t>(at / 2)].name << "\" at z "
        << rider().transform().position().z << " (x " << rider().transform().position().x << ")";
}

INSTANTIATE_TEST_SUITE_P(StartAndTopSpeed, EveryPieceTest, ::testing::Values(45.0f, 85.0f));

}  // namespace
}  // namespace lr
