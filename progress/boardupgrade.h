#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/run_choice.h"
#include "platform/core/component.h"
#include "platform/core/tracked.h"
#include "presentation/menu_sprite.h"

namespace lr {

class GameObject;
class KeyValueStore;

/// The board store: a row of ten boards to browse, buy and confirm, and a stall where the
/// five power-ups are levelled up. Confirming an owned board starts the run through the relay
/// scene (or, in a race, the step the lobby chose). Taps are resolved by a ray from the main
/// camera onto object names.
class Boardupgrade : public Component {
public:
    /// The chosen board, 1 to 10, under the store's name (it lives in game/run_choice.h);
    /// back to 1 whenever the store starts.
    static inline int& Count = RunChoice::board;
    /// "Player" and the chosen rider's number ("Player3"), set whenever the store starts.
    static inline std::string charSelected;
    /// charSelected as it was when an invitation race was confirmed.
    static inline std::string realCharSelected;

    static constexpr float kTapReach = 200;
    static constexpr const char* kOwnedSpriteName = "Unlock1";
    static const std::array<std::string, 11> boardNames;
    static const std::array<int, 10> boardPrices;
    /// Where the row stands to show each board; the last two are reached by none.
    static const std::array<float, 12> boardPositions;
    static const std::array<int, 5> upgradePrices;

    /// A power-up of the stall: its stored level, its buy button and its level display.
    struct PowerUp {
        std::string_view levelKey;
        const char* buyButton;
        const char* display;
    };
    static const std::array<PowerUp, 5> powerUps;

    // Scene references, set by the scene.
    Ref<GameObject> Boards, Boardsetup, Stallobj;
    std::array<MenuSprite, 6> Textures;  ///< level displays, levels 0 to 5
    std::array<MenuSprite, 6> Mnumber;   ///< buy buttons, levels 0 to 5
    MenuSprite Lock1, Unlock;
    Ref<GameObject> Storecash, Cashtext, Boardname, Boardnameobj;

    void start() override;
    void update() override;
    const HandlerTableBase* handlers() const override;
    std::string typeName() const override { return "Boardupgrade"; }

    int coinsShown() const { return coinsShown_; }
    int priceShown() const { return priceShown_; }
    bool stallOpen() const { return stallOpen_; }

    void HandleStoreTap(std::string_view name);
    void BuyBoard(int n);
    void ShowBoardLockState();
    void ShowUpgradeLevels();
    void UpgradePowerUp(const PowerUp& kind);
    void ShowNoCash();
    void RefreshCoins();
    void StartRace();
    void SetStoreDefaults();
    void sendagain();

private:
    void findSceneObjects();
    void runOpeningTweens();
    void step(int by);
    void confirmOrBuy();
    void openStall();
    void closeStall();
    void tapPowerUp(const PowerUp& kind);
    void glideRow();
    void showBoardName();

    KeyValueStore& store() const;

    int coinsShown_ = 0;
    int priceShown_ = 0;
    bool stallOpen_ = false;
    Ref<GameObject> previous_, next_, buy_, stall_, close_, back_, noCashPopup_;
};

}  // namespace lr
