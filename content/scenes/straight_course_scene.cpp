#include "content/scenes/straight_course_scene.h"

#include <array>
#include <string>

#include "content/course/course_powers.h"
#include "content/course/course_recorder.h"
#include "content/course/course_themes.h"
#include "content/course/first_ride_hint.h"
#include "content/course/keep_ahead.h"
#include "content/course/theme_sky.h"
#include "content/game_systems.h"
#include "content/level/level_course.h"
#include "content/prefabs/straight_rider_prefab.h"
#include "content/scenes/straight_track_set_up.h"
#include "content/track/run_art.h"
#include "course/course_record.h"
#include "course/info_helper.h"
#include "course/loop_track_cs.h"
#include "editor/plyer_m_stright.h"
#include "editor/straight_autopilot.h"
#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"
#include "presentation/booster_timer_display.h"
#include "presentation/close_popup.h"
#include "presentation/gui_play_area.h"
#include "presentation/level_end_panel.h"
#include "presentation/level_pause_screen.h"
#include "presentation/screen_transition.h"
#include "runner/run_layers.h"

namespace lr {

namespace {

/// The rider starts on the first segment's clear stretch, rolling before its first row.
constexpr glm::vec3 kStart{0.0f, 2.1f, 10.0f};
/// Themes wait here, far behind the start, until the track moves one onto a segment.
constexpr glm::vec3 kParked{0.0f, 0.0f, -100000.0f};
/// The shield's glow: two rails along the rider's sides while it passes through obstacles.
constexpr glm::vec3 kShieldRail{0.3f, 0.3f, 8.0f};
constexpr float kShieldRailX = 3.0f;
/// The horizon: hills at the end of the fog, kept ahead of the rider.
constexpr float kHorizonAhead = 480.0f;
constexpr float kHillLow = 10.0f;
constexpr float kHillRise = 14.0f;

void setUpPhysics(Engine& engine) {
    PhysicsWorld& physics = *engine.system<PhysicsWorld>();
    physics.setGravity(level_course::kGravity);
    // The magnet catcher rides on the rider; it must never meet it.
    physics.ignoreLayerCollision(run_layers::kRiderSensors, PlyerMStright::kRiderLayer, true);
}

void buildHorizon(Engine& engine) {
    GameObject& aj = engine.createObject("AJ");
    aj.addComponent<KeepAhead>().ahead = kHorizonAhead;
    auto hills = RunArt::flat({0.35f, 0.38f, 0.45f, 1}, "Horizon");
    // A low, unbroken range at the end of the fog: it takes the theme's fog colour and closes
    // the view where the road fades out.
    for (int i = -5; i <= 5; ++i) {
        const float h = kHillLow + kHillRise * static_cast<float>((i * i * 7) % 5) / 4.0f;
        straight_track::drawnBox(engine, "Hill", {static_cast<float>(i) * 110.0f, h / 2 - 2, 0},
                                 {130, h, 40}, hills, &aj);
    }
}

std::vector<Ref<GameObject>> buildShieldObjects(Engine& engine) {
    auto glow = RunArt::flat({0.3f, 0.9f, 1.0f, 0.6f}, "ShieldGlow");
    glow->lit = false;
    glow->blend = BlendMode::AlphaBlend;
    std::vector<Ref<GameObject>> out;
    for (float x : {-kShieldRailX, kShieldRailX}) {
        GameObject& rail =
            straight_track::drawnBox(engine, "ShieldRail", {x, 0, 0}, kShieldRail, glow);
        rail.setActive(false);
        out.emplace_back(rail);
    }
    return out;
}

void wireCourseRider(LoopTrackCs& track, PlyerMStright& rider) {
    straight_track::wireRider(rider);
    // Counted for the summary around the camera's own hooks.
    rider.hooks.crashed = [&track, &rider, previous = rider.hooks.crashed] {
        CourseRecord::last().crashes += 1;
        const glm::vec3 at = rider.bodyPosition();
        const int theme = track.themeAt(at.z);
        track.log().write("StraightCourse: crash in the " +
                          std::string(theme < 0 ? "unknown" : course_themes::name(theme)) +
                          " theme, lane x " + std::to_string(at.x) + ", " +
                          std::to_string(track.intoSegment(at.z)) + " into its segment");
        if (previous) previous();
    };
    rider.hooks.continued = [previous = rider.hooks.continued] {
        CourseRecord::last().continues += 1;
        if (previous) previous();
    };
    for (Ref<GameObject>& rail : track.Shieldobjects) {
        if (rail) rail->transform().setParent(&rider.riderObject().transform(), false);
    }
}

// A newcomer's first ride opens with how to ride; the hint goes by itself or by its cross.
void buildFirstRideHint(Engine& engine) {
    GameObject& hint = engine.createObject("FirstRideHint");
    hint.addComponent<FirstRideHint>();
    hint.addComponent<InfoHelper>();
    hint.addComponent<ClosePopup>().Popup = hint;
}

// The course's HOME buttons go to the menu by the cyan fade through the relay scene.
void leaveByScreenTransition(Engine& engine, GameObject& tryAgain) {
    const auto home = [&engine] { screenTransition::begin(engine); };
    if (auto* page = tryAgain.getComponent<LevelEndPanel>()) page->home = home;
    if (GameObject* pause = engine.find("pauseScreen")) {
        if (auto* screen = pause->getComponent<LevelPauseScreen>()) screen->home = home;
    }
}

void buildTrack(Engine& engine) {
    GameObject& start = engine.createObject("PlayerStartPos");
    start.transform().setPosition(kStart);
    GameObject& trackObject = engine.createObject("LoopTrack");
    auto& track = trackObject.addComponent<LoopTrackCs>();
    for (int s = 0; s < 2; ++s) {
        GameObject& segment = engine.createObject("TrackGroup" + std::to_string(s + 1));
        segment.transform().setPosition({0, 0, LoopTrackCs::segmentLength * static_cast<float>(s)});
        track.TrackGroup2[static_cast<std::size_t>(s)] = segment;
    }
    for (TrackThemes* themes : {&track.track1, &track.track2}) {
        for (int k = 0; k < course_themes::kCount; ++k)
            themes->themes.emplace_back(course_themes::build(engine, k, kParked));
    }
    for (int k = 0; k < PowerUpScatter::kKindCount; ++k)
        track.Powers[static_cast<std::size_t>(k)] =
            course_powers::kPaths[static_cast<std::size_t>(k)];
    track.Topcoins = course_themes::buildTopcoins(engine);
    track.Shieldobjects = buildShieldObjects(engine);
    GameObject& timer = engine.createObject("bostertimerrr");
    timer.addComponent<BoosterTimerDisplay>().seconds = PlyerMStright::kBoosterSeconds;
    track.boosterr = timer;
    track.riderCreated = [&track](PlyerMStright& rider) { wireCourseRider(track, rider); };
    track.firstRide = [&engine] { buildFirstRideHint(engine); };
}

void buildStraightCourse(Engine& engine, const ContentConfig& config) {
    ensureGameSystems(engine);
    setUpPhysics(engine);
    const course_themes::ThemeSky& sky = course_themes::sky(0);
    GameObject& camera =
        straight_track::buildFollowCamera(engine, kStart, {sky.top, sky.bottom, sky.fog});
    camera.addComponent<ThemeSky>();
    straight_track::buildSun(engine);
    buildHorizon(engine);
    leaveByScreenTransition(engine, straight_track::buildPlayArea(engine));
    buildTrack(engine);
    engine.createObject("CourseRecorder").addComponent<CourseRecorder>();
    if (config.autoplay) {
        engine.createObject("Autopilot").addComponent<StraightAutopilot>().continueCaption =
            Gui_PlayArea::kContinueCaption;
    }
}

}  // namespace

void registerStraightCourseScene(Engine& engine, const ContentConfig& config) {
    registerStraightRiderPrefab(engine.prefabs());
    course_powers::registerPrefabs(engine.prefabs());
    engine.scenes().add(
        {kStraightCourseSceneName, -1, [config](Engine& e) { buildStraightCourse(e, config); }});
}

}  // namespace lr
