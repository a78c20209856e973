#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "platform/core/component.h"

namespace lr {

class Engine;
class GameObject;

/// Taps through the menus for `--autoplay`: in "Menu" it opens the carousel and confirms
/// rider 1, in "Upgrade" it rides board 1, in the run it lets the run's autopilot ride for
/// kRideSeconds and then lets go, and after the crash it turns down the save-me offer and
/// goes Home from the result page. Each tap is a press and a release injected at the
/// screen point of the named object (or the interface button), so it takes the same ray and
/// the same rules a finger does; the frame after a release the pointer leaves the screen,
/// as a finger lifts. It lives for the whole process.
class MenuAutopilot : public Component {
public:
    /// Unscaled seconds it leaves between taps, so every screen's opening has played.
    static constexpr double kSettleSeconds = 2.5;
    /// Game seconds of a run it lets the run's autopilot ride before it lets go of the board,
    /// so an unattended demo also shows the crash, the result page and the way Home.
    static constexpr double kRideSeconds = 45;
    /// While a distance mission is still to be ridden it holds on this long at most: enough
    /// for the targets up to 1000 m, short enough that a demo still comes round to the menu
    /// within two minutes of a run's start.
    static constexpr double kMissionRideSeconds = 80;
    /// Where the pointer goes once a tap is over (pixels from the bottom-left).
    static constexpr glm::vec2 kOffTheScreen{-1.0f, -1.0f};

    void update() override;
    std::string typeName() const override { return "MenuAutopilot"; }

    /// Presses the pointer over the object now; the release follows next frame. False when
    /// the object or the main camera is missing, or the object is behind the camera.
    bool tap(const GameObject& object);

private:
    /// The name to tap next on this screen, or empty to wait.
    std::string nextTarget() const;
    /// Presses a button of the interface pass that leads on, when one shows.
    bool tappedInterfaceButton();
    /// Stops the run's autopilot once the run has had its time.
    void letGoAfterTheRide();

    std::string scene_;
    double sceneSince_ = 0;
    double sceneGameSince_ = 0;
    double lastTapAt_ = -1e9;
    bool releasePending_ = false;
    bool liftPending_ = false;  ///< released last frame: the pointer leaves the screen now
    bool letGo_ = false;        ///< the ride of this scene was let go of (or had no autopilot)
};

/// Adds the autopilot once per process.
void ensureMenuAutopilot(Engine& engine);

}  // namespace lr
