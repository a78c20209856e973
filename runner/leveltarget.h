#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class GameObject;

/// The run's heads-up display: the coin and distance counters the rider writes, the effect
/// flashes and the power bars.
class Leveltarget : public Component {
public:
    static inline Leveltarget* Mee = nullptr;

    int Coinscount = 0;
    Ref<GameObject> Playercoinstext;
    Ref<GameObject> Playerdistancetext;
    Ref<GameObject> Charactereffect, Magneteffect, Doubleeffect, Rocketeffect, Keyeffect,
        Shieldeffect, Liveeffect;
    Ref<GameObject> Boostericon, Magneticon, Shieldicon, Doubleicon, progressObj;

    struct PowerBar {
        std::string icon;
        double endsAt;  ///< game time
        float seconds;
    };
    std::vector<PowerBar> progressBarArray;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    std::string typeName() const override { return "Leveltarget"; }

    /// Writes the coin counter (and the on-screen "TextCoinCount" text).
    void showCoins();
    void showDistance(int distance);
    /// A shrinking bar for a power-up that lasts `seconds`, stacked above the ones running.
    void ShowPowerBar(GameObject* bar, GameObject* icon, float seconds);
    /// Flashes an effect object.
    void showEffect(GameObject* effect);

    const std::string& coinsText() const { return coinsText_; }
    const std::string& distanceText() const { return distanceText_; }

private:
    std::string coinsText_ = "0";
    std::string distanceText_ = "0";
};

}  // namespace lr
