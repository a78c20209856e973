#include "race/popup_manager.h"

#include "platform/core/engine.h"

namespace lr {

void PopupManager::awake() {
    mee = this;
    // The pop-ups hang under this object, so they go wherever it goes: through every load.
    if (!gameObject().transform().parent()) engine().dontDestroyOnLoad(gameObject());
    hideBusy();
}

void PopupManager::onDestroy() {
    if (mee == this) mee = nullptr;
}

void PopupManager::onGui() {
    if (busyWheel) wheelAngle += kWheelSpeed * time().deltaTime;
}

void PopupManager::showLoading() {
    for (GameObject* o : {loadingscreen.get(), blurBoard.get()}) {
        if (o) o->setActive(true);
    }
    showBusy();
}

}  // namespace lr
