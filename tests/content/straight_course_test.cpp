/*
 * Plays the straight course from start to crash without a window or sound device, checking its
 * parts, first-ride hint, way home, bonus level, autopilot and end page. The fixture builds an
 * engine, loads the scene and runs two frames before each test body, so a test begins on a course
 * already under way. Tests reach the course through its static instances and change it through the
 * store, injected touches or direct writes to its fields. Time moves only when a test runs frames.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "content/content_registry.h"
#include "content/course/first_ride_hint.h"
#include "content/scenes/flow_scenes.h"
#include "course/course_record.h"
#include "course/course_theme.h"
#include "course/info_helper.h"
#include "course/loop_track_cs.h"
#include "editor/plyer_m_stright.h"
#include "editor/smooth_follow_cs.h"
#include "game/saved_keys.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/store/store_system.h"
#include "platform/ui/interface_system.h"
#include "presentation/arrow_panel_animation.h"
#include "presentation/auto_fade.h"
#include "presentation/close_popup.h"
#include "presentation/gui_play_area.h"
#include "presentation/level_pause_screen.h"
#include "runner/try_again.h"

namespace lr {
namespace {

namespace fs = std::filesystem;

/// The real "StraightCourse" on a headless engine with a fresh store, on the virtual clock.
class StraightCourseTest : public ::testing::Test {
public:
    explicit StraightCourseTest(bool autoplay = false) {
        std::string pattern = (fs::temp_directory_path() / "lr-straight-XXXXXX").string();
        // mkdtemp fills in the X's of the string it is given, which is why the pattern is a
        // writable std::string. Each test gets a directory of its own, so no saved progress
        // carries over.
        if (mkdtemp(pattern.data())) dataDir_ = pattern;
        engine->addSystem(std::make_unique<Input>()).setScreenSize({1080, 1920});
        engine->addSystem(std::make_unique<StoreSystem>(
            std::make_unique<KeyValueStore>(KeyValueStore::fileIn(dataDir_), engine->log())));
        engine->addSystem(std::make_unique<AudioSystem>(*engine, AudioDevice::None));
        // The same size as given to Input above, so a position taken from an interface button
        // lands on that button when injected as a touch.
        engine->addSystem(std::make_unique<InterfaceSystem>(*engine)).setScreenSize({1080, 1920});
        ContentConfig config;
        config.autoplay = autoplay;
        // The content, with its autoplay choice, has to be registered before the scene can be
        // loaded by name.
        registerContent(*engine, config);
        engine->loadScene("StraightCourse");
        frames(2);
    }
    ~StraightCourseTest() override {
        // The engine goes first, so that the store is gone before its directory is deleted.
        // Removal reports through an error code because a destructor must not throw.
        engine.reset();
        std::error_code ec;
        fs::remove_all(dataDir_, ec);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->frame(Engine::kVirtualFrame);
    }
    void seconds(double s) { engine->runFor(s, Engine::kVirtualFrame); }
    KeyValueStore& store() { return progressStore(*engine); }
    /// A finger down and up on the interface's button with this caption.
    bool press(const std::string& caption) {
        // Waits up to ten frames for the caption, then gives false if it is still absent or
        // belongs to something that is not a button. The touch position is taken before the first
        // frame of the press, as the item found may not outlast it.
        const InterfaceSystem& ui = *engine->system<InterfaceSystem>();
        for (int i = 0; i < 10 && !ui.findItem(caption); ++i) frames(1);  // a page opening
        const GuiItem* item = ui.findItem(caption);
        if (!item || item->kind != GuiItemKind::Button) return false;
        const glm::vec2 at = ui.pointerPositionOf(*item);
        engine->system<Input>()->injectPointerDown(at);
        frames(1);
        engine->system<Input>()->injectPointerUp(at);
        frames(1);
        return true;
    }
    // This and rider() follow static pointers, so they may be used only while the course is
    // loaded. The first test checks both pointers before anything else.
    LoopTrackCs& track() { return *LoopTrackCs::Mee; }
    PlyerMStright& rider() { return *PlyerMStright::playerStraight; }

    std::unique_ptr<Engine> engine = std::make_unique<Engine>(9);

private:
    fs::path dataDir_;
};

// Autoplay is passed to the base constructor because that is where the content is registered and
// the scene loaded; setting it later would come too late.
class AutopilotCourseTest : public StraightCourseTest {
public:
    AutopilotCourseTest() : StraightCourseTest(true) {}
};

TEST_F(StraightCourseTest, TheCourseHoldsItsNamedPartsAndFiveThemesASegment) {
    ASSERT_NE(LoopTrackCs::Mee, nullptr);
    ASSERT_NE(PlyerMStright::playerStraight, nullptr);
    EXPECT_EQ(track().Player->name(), "Player");
    EXPECT_NE(engine->find("AJ"), nullptr);
    EXPECT_NE(engine->find("PlayerStartPos"), nullptr);
    EXPECT_EQ(track().Aj.get(), engine->find("AJ"));
    for (TrackThemes* t : {&track().track1, &track().track2}) {
        // A set drops repeated names, so a size of 5 also proves that no theme stands twice in a
        // segment.
        std::set<std::string> names;
        for (auto& theme : t->themes) names.insert(theme->getComponent<CourseTheme>()->themeName);
        EXPECT_EQ(names.size(), 5u);
    }
    EXPECT_FALSE(track().Topcoins->activeSelf());
    EXPECT_FALSE(track().boosterr->activeSelf());
    // The start's scatter: one of each kind at upgrade level 0.
    for (const char* tag : {"Magnet", "Booster", "Key", "Shield", "Double"}) {
        std::vector<GameObject*> found;
        engine->findAllWithTag(tag, found);
        int high = 0;
        // Only objects above height 5 are counted, so others with the same tag lying lower on the
        // course do not disturb the count.
        for (GameObject* o : found) high += o->transform().position().y > 5 ? 1 : 0;
        EXPECT_EQ(high, 1) << tag << " dropped from above";
    }
    std::vector<ArrowPanelAnimation*> arrows;
    engine->findObjectsOfType(arrows);
    EXPECT_GT(arrows.size(), 0u) << "the booster pads' arrows scroll";
}

// A fresh store is a newcomer's first ride: the hint shows, its cross slides it off the top,
// and it is gone five seconds after it came; a player who has ridden before gets none.
TEST_F(StraightCourseTest, AFirstRideOpensWithAHintThatItsCrossOrFiveSecondsTakeAway) {
    GameObject* hint = engine->find("FirstRideHint");
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(press(FirstRideHint::kCloseCaption));
    seconds(ClosePopup::kSeconds + 0.1);
    EXPECT_NEAR(hint->transform().position().y, ClosePopup::kAwayY, 0.01f);
    const GuiItem* line = engine->system<InterfaceSystem>()->findItem(FirstRideHint::kLines[0]);
    ASSERT_NE(line, nullptr);
    // Screen y grows downwards from the top, so a bottom edge at or below 0 means that none of the
    // line is left in view.
    EXPECT_LE(line->rect.y + line->rect.height, 0) << "slid off the top";
    seconds(InfoHelper::kSeconds);
    EXPECT_EQ(engine->find("FirstRideHint"), nullptr);

    // The flag is stored as the text "false", and the scene is loaded again because the hint
    // appears as the course starts.
    store().setText(SavedKeys::EditorTrackFirstStartKey, "false");
    engine->loadScene("StraightCourse");
    frames(2);
    EXPECT_EQ(engine->find("FirstRideHint"), nullptr);
}

// HOME on the pause screen fades the course to cyan, through the relay scene, into the menu.
TEST_F(StraightCourseTest, HomeLeavesTheCourseByTheCyanFadeThroughTheRelay) {
    seconds(1);
    ASSERT_TRUE(press(Gui_PlayArea::kPauseCaption));
    ASSERT_TRUE(press(LevelPauseScreen::kHomeCaption));
    bool relayed = false;
    float cover = 0;
    // Both facts are gathered on every frame, since the relay scene and the full cover pass before
    // the menu arrives. The limit of 200 frames ends the loop if the menu never comes.
    for (int i = 0; i < 200 && engine->activeScene() != "Menu"; ++i) {
        frames(1);
        relayed = relayed || engine->activeScene() == kFadeTargetSceneName;
        if (AutoFade::instance) cover = std::max(cover, AutoFade::instance->level);
    }
    EXPECT_TRUE(relayed);
    EXPECT_EQ(engine->activeScene(), "Menu");
    EXPECT_FLOAT_EQ(cover, 1.0f) << "the screen was covered before the scene changed";
}

TEST_F(StraightCourseTest, ABonusLevelKeepsTheThemeAndScattersNothingInPhaseOne) {
    seconds(1);
    rider().bonusLevel = true;
    rider().BonusTime = 100;
    // Theme and scatter count are noted before the single frame below, so equal values afterwards
    // mean that this frame changed neither.
    const int theme = track().themeIndex();
    const int scatters = track().scatters();
    // Segment 0 put just behind where the rider counts from: phase 1 runs this frame.
    GameObject& segment0 = *track().TrackGroup2[0];
    const float riderZ = track().Player->transform().position().z;
    // The rider's z is read before the frame moves him. With the rider at 50, segment 0 goes to
    // -51, and the theme piece of the other segment must then lie one segment length ahead of
    // that.
    segment0.transform().setPosition({0, 0, riderZ - 101});
    frames(1);
    EXPECT_EQ(track().themeIndex(), theme);
    EXPECT_EQ(track().scatters(), scatters);
    EXPECT_EQ(track().segmentTheme(1), theme);
    EXPECT_EQ(track().track2.themes[static_cast<std::size_t>(theme)]->transform().position().z,
              riderZ - 101 + LoopTrackCs::segmentLength);
}

TEST_F(AutopilotCourseTest, TheAutopilotRidesThemesThroughTakingCoins) {
    // At 35 a second, 240 seconds make 8400, or 840 in tenths, so the bound of 700 leaves room for
    // slower stretches.
    seconds(240);
    const CourseRecord& record = CourseRecord::last();
    EXPECT_TRUE(record.ridden);
    EXPECT_GT(record.distance, 700) << "about 35 a second, counted in tenths";
    EXPECT_GT(record.coins, 50);
    EXPECT_FALSE(rider().Iscrashed);
    EXPECT_FALSE(record.ended);
    EXPECT_EQ(engine->log().contractErrors(), 0);
}

TEST_F(StraightCourseTest, TheTryAgainPageBanksTheRunsCoinsOnceAndShowsTheBest) {
    store().setInt(SavedKeys::KeysKey, 0);
    store().setInt(SavedKeys::CoinsKey, 100);
    store().setInt(SavedKeys::BestDistanceKey, 5);
    seconds(8);
    // Written after the ride and just before the crash, so it replaces whatever was picked up on
    // the way and the sum is known: 100 + 12 = 112.
    Gui_PlayArea::gui->Coins = 12;
    rider().crash();
    // Outlasts the whole offer, with 1.7 seconds to spare for what comes before and after it.
    seconds(1.2 + Gui_PlayArea::kOfferSeconds + 0.5);
    GameObject* page = engine->find("TryAgain");
    ASSERT_NE(page, nullptr) << "the page shows once the offer runs out";
    const TryAgain& tryAgain = *page->getComponent<TryAgain>();
    const int distance = SmoothFollowCs::mee->distanceTraveled;
    EXPECT_GT(distance, 5);
    EXPECT_EQ(tryAgain.thisDistance, distance);
    EXPECT_EQ(tryAgain.bestDistance, distance);
    EXPECT_EQ(store().getInt(SavedKeys::BestDistanceKey), distance);
    EXPECT_EQ(store().getInt(SavedKeys::CoinsKey), 112);
    // The page stays up for three more seconds; banking repeated on later frames would push the
    // total past 112.
    seconds(3);
    EXPECT_EQ(store().getInt(SavedKeys::CoinsKey), 112) << "banked once";
    EXPECT_TRUE(CourseRecord::last().ended);
}

}  // namespace
}  // namespace lr
