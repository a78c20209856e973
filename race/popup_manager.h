#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class GameObject;

/// The race pop-ups that outlive the scenes they open in, and the busy wheel turned over the
/// loading screen. The single-player path only shows and hides the wheel; the race flows that
/// open the other pop-ups arrive with the lobby.
class PopupManager : public Component {
public:
    static inline PopupManager* mee = nullptr;

    Ref<GameObject> joiningRoom, blurBoard, timerPop, synicingplayerPop, connectionFailPop,
        loadingscreen, waitingPop, waitingPopClose;
    /// The wheel turns while on.
    bool busyWheel = false;
    /// Degrees the wheel has turned.
    float wheelAngle = 10;
    /// Degrees a second.
    static constexpr float kWheelSpeed = 100;

    void awake() override;
    void onGui() override;
    void onDestroy() override;
    std::string typeName() const override { return "PopupManager"; }

    void showBusy() { busyWheel = true; }
    void hideBusy() { busyWheel = false; }
    /// The loading screen with its backdrop, and the wheel turning over it.
    void showLoading();
};

}  // namespace lr
