/*
 * Builds the parts that straight-track scenes have in common and ties them to the rider through
 * callbacks. The rider, camera and display are reached through static pointers that are looked up
 * again at every call, so a scene can be set up before its rider exists. While a pointer is null,
 * the queries answer false, zero or a default value and the actions on it do nothing. The rider's
 * own hooks are filled in separately by wireRider, which needs the rider itself.
 */
#include "content/scenes/straight_track_set_up.h"

#include "content/track/run_art.h"
#include "editor/plyer_m_stright.h"
#include "editor/smooth_follow_cs.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "presentation/cameraf.h"
#include "presentation/gui_play_area.h"
#include "presentation/level_end_panel.h"
#include "presentation/level_pause_screen.h"
#include "runner/try_again.h"

namespace lr::straight_track {

namespace {

/// The follow camera's view of the rider: a little higher and further back than the pieces'
/// height, so a loop or a wall ahead does not fill the picture.
constexpr float kFollowBehind = 20;
constexpr float kFollowHeight = 10;
// Shallower than the 26.6 degrees that would aim straight at the rider from 20 behind and 10
// above, so the rider sits below the middle of the picture and the road ahead fills it.
constexpr float kFollowPitch = 16;
/// The camera finds the rider at once: the rider rolls off 3 s after the start, well before
/// the endless run's 7.5 s opening would hand over.
constexpr float kFindRiderAfter = 0.1f;

/// What the try-again page reads of a straight-track run.
struct StraightRun : EditorRunView {
    bool runStopped() const override {
        return PlyerMStright::playerStraight && PlyerMStright::playerStraight->StopRun;
    }
    int runCoins() const override { return Gui_PlayArea::gui ? Gui_PlayArea::gui->Coins : 0; }
    float distanceTravelled() const override {
        return SmoothFollowCs::mee ? static_cast<float>(SmoothFollowCs::mee->distanceTraveled) : 0;
    }
};

GameObject& hidden(Engine& engine, const char* name) {
    GameObject& o = engine.createObject(name);
    o.setActive(false);
    return o;
}

}  // namespace

// Position and scale are set after the parenting, so `at` and `size` are relative to the parent,
// or to the world without one.
GameObject& drawnBox(Engine& engine, const char* name, const glm::vec3& at, const glm::vec3& size,
                     const std::shared_ptr<Material>& material, GameObject* parent) {
    GameObject& o = engine.createObject(name);
    if (parent) o.transform().setParent(&parent->transform(), false);
    o.transform().setLocalPosition(at);
    o.transform().setLocalScale(size);
    o.addComponent<MeshRenderer>(RunArt::get().box, material);
    return o;
}

GameObject& buildSun(Engine& engine) {
    GameObject& sun = engine.createObject("Sun");
    sun.transform().setEulerAngles({45, -25, 0});
    Light& light = sun.addComponent<Light>();
    light.colour = {1.0f, 0.95f, 0.85f};
    light.intensity = 0.85f;
    light.ambient = {0.45f, 0.46f, 0.52f};
    return sun;
}

GameObject& buildFollowCamera(Engine& engine, const glm::vec3& riderStart, const SkyLook& sky) {
    // A rider starting at (0, 2.1, 10) puts the camera at (0, 12.1, -10), and the distance
    // counter's origin at z = -10.
    const glm::vec3 start = riderStart + glm::vec3(0, kFollowHeight, -kFollowBehind);
    GameObject& cameraObject = engine.createObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setPosition(start);
    cameraObject.transform().setEulerAngles({kFollowPitch, 0, 0});
    Camera& camera = cameraObject.addComponent<Camera>();
    camera.clearMode = ClearMode::SkyGradient;
    camera.skyTop = sky.top;
    camera.skyBottom = sky.bottom;
    // The fog is complete at 520, short of the far clip at 700, so scenery fades out before it
    // could be cut off.
    camera.fog = {true, sky.fog, 160, 520};
    camera.fieldOfView = 62;
    camera.farClip = 700;
    cameraObject.addComponent<AudioListener>();

    auto& follow = cameraObject.addComponent<Cameraf>();
    // Both distances, and both pitches below, take the values used to place the camera above, so
    // following starts from the same view.
    follow.startDistance = follow.nearDistance = kFollowBehind;
    follow.followHeight = kFollowHeight;
    follow.pitch = follow.snapPitch = kFollowPitch;
    // Polled instead of bound to one rider; without a rider it reports a default motion.
    follow.readRider = [] {
        const PlyerMStright* rider = PlyerMStright::playerStraight;
        if (!rider) return RiderMotion{};
        return RiderMotion{rider->jumping(), rider->Isbooster, rider->PlayerVelocity};
    };
    follow.invoke("Findplayer", kFindRiderAfter);
    // The distance counts from where this camera starts.
    cameraObject.addComponent<SmoothFollowCs>().originZ = start.z;
    return cameraObject;
}

GameObject& buildPlayArea(Engine& engine) {
    // Static because TryAgain keeps a plain pointer to it beyond this call. It has no fields of
    // its own, so a rebuilt scene can use it again.
    static StraightRun run;
    TryAgain::editorRun = &run;
    GameObject& display = engine.createObject("PlayArea");
    auto& playArea = display.addComponent<Gui_PlayArea>();
    // Filled by position: the first three callbacks share one signature, so swapping them would
    // still compile and mix up the answers.
    playArea.rider = PlayAreaRider{
        [] { return PlyerMStright::playerStraight != nullptr; },
        [] { return PlyerMStright::playerStraight && PlyerMStright::playerStraight->showKeyPop; },
        [] { return PlyerMStright::playerStraight && PlyerMStright::playerStraight->Iscrashed; },
        [] {
            if (PlyerMStright::playerStraight) PlyerMStright::playerStraight->continueRun();
        },
        [] { PlyerMStright::gototry = true; },
    };
    engine.createObject("Setup");
    // Shown at the start, so the display finds it by name and hides it.
    engine.createObject("pauseScreen").addComponent<LevelPauseScreen>();

    GameObject& tryAgain = hidden(engine, "TryAgain");
    tryAgain.addComponent<TryAgain>().captions = true;
    auto& tryAgainPanel = tryAgain.addComponent<LevelEndPanel>();
    tryAgainPanel.title = "TRY AGAIN";
    tryAgainPanel.figures = false;
    playArea.tryAgainPage = tryAgain;
    return tryAgain;
}

// Assigns the three hooks outright, dropping what they held. A scene that adds its own steps must
// call this first and then wrap the hooks, as the straight course does for its crash counts.
void wireRider(PlyerMStright& rider) {
    rider.hooks.addCoins = [](int n) {
        if (Gui_PlayArea::gui) Gui_PlayArea::gui->Coins += n;
    };
    rider.hooks.crashed = [] {
        if (Cameraf::Mee) Cameraf::Mee->setEnabled(false);
    };
    // The camera stood still while disabled, so it is snapped behind the rider's current position
    // instead of resuming from the crash spot. The captured rider owns this hook, so it must stay
    // at the same address.
    rider.hooks.continued = [&rider] {
        if (!Cameraf::Mee) return;
        Cameraf::Mee->setEnabled(true);
        Cameraf::Mee->SnapBehind(rider.bodyPosition());
    };
}

}  // namespace lr::straight_track
