#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/tracked.h"
#include "platform/render/texture.h"
#include "platform/ui/gui_rect.h"
#include "race/popup_alpha.h"

namespace lr {

class GameObject;

/// The race pop-ups that outlive the scenes they open in (joining, waiting, synchronising,
/// connection failure, loading), the blurred backdrop behind them, the busy wheel turned over
/// the loading screen, and the 3-2-1 countdown that lets the riders go. The pop-ups are
/// objects under this one; the interface pass draws each while it is active.
class PopupManager : public Component {
public:
    static inline PopupManager* mee = nullptr;

    Ref<GameObject> joiningRoom, blurBoard, timerPop, synicingplayerPop, connectionFailPop,
        loadingscreen, waitingPop, waitingPopClose;
    /// The busy wheel's picture; none draws a plain spinner.
    std::shared_ptr<const Texture> wheelTexture;
    /// The wheel turns while on.
    bool busyWheel = false;
    /// Degrees the wheel has turned.
    float wheelAngle = 10;
    /// Degrees a second.
    static constexpr float kWheelSpeed = 100;
    /// Beats of the countdown whose number was shown, and fades completed.
    int beatsShown = 0;
    int beatsCompleted = 0;
    /// What the waiting pop-up says below its title (a friends room's code to share).
    std::string waitingNote;

    void awake() override;
    void update() override;
    void onGui() override;
    void onDestroy() override;
    const HandlerTableBase* handlers() const override;
    std::string typeName() const override { return "PopupManager"; }

    void showBusy() { busyWheel = true; }
    void hideBusy();
    /// The loading screen with its backdrop, and the wheel turning over it.
    void showLoading();
    /// Four beats, a second apart: the riders are let go when the fourth has faded.
    void startCountdown();
    void ShakeComplete();
    void ShakeCompleteOne();
    /// The connection went: unless the results are showing, the failure pop-up and a fresh
    /// match in the lobby.
    void onConnectionFailed(bool failed);
    void onPeerLeft(const std::string& name);
    /// Whether a pop-up that asks for the player's attention is up (what lies under it waits).
    bool anyPopupShown() const;
    /// Shows or hides one of the pop-ups (null does nothing).
    void showPopup(const Ref<GameObject>& popup, bool shown);

    /// The wheel's rectangle and the pivot it turns about, from the screen size.
    GuiRect wheelRect() const { return wheelRect_; }
    float pivotX() const { return pivotX_; }
    float pivotY() const { return pivotY_; }

private:
    void placeWheel(int width, int height);
    void drawPopups();
    void drawCountdown();
    void drawWheel();
    void closeWaiting();

    GuiRect wheelRect_{};
    float pivotX_ = 0, pivotY_ = 0;
};

}  // namespace lr
