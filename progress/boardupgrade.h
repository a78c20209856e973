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
    static constexpr int kBoardCount = 10;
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
        const char* nextLine;  ///< the text that says what the next level gives
    };
    static const std::array<PowerUp, 5> powerUps;
    /// A buy button whose price is more than the coins in hand is shown at this opacity, so it
    /// reads as out of reach before it is pressed. Above the 0.5 below which a faded button
    /// takes no taps: a tap on it still says why nothing was bought.
    static constexpr float kUnaffordableAlpha = 0.6f;
    /// In a few words, what buying the next level of a power-up at `level` (0 to 5) gives.
    static const char* nextLevelText(int level);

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

    /// The coins the store's cash text shows, as last read from the store.
    int coinsShown() const { return coinsShown_; }
    /// The price shown for the board in view; 0 when it is owned.
    int priceShown() const { return priceShown_; }
    /// Whether the power-up stall is open over the board row.
    bool stallOpen() const { return stallOpen_; }

    /// Acts on a tap on the object named `name`: "Next", "Previous", "Buy", "Stall", "Close",
    /// "Storebar", "StoreClose", "Back" or a power-up's buy button. Other names do nothing.
    /// It may load another scene ("Back", confirming a board).
    void HandleStoreTap(std::string_view name);
    /// Buys board `n` (1 to 10) for boardPrices[n - 1] coins and marks it owned in "Boards";
    /// short of coins it shows the no-cash pop-up and keeps everything as it was. An `n`
    /// outside 1 to 10 is a log line and changes nothing.
    void BuyBoard(int n);
    /// Shows the buy button locked or owned and the price of the board in view (`Count`),
    /// and refreshes the coins.
    void ShowBoardLockState();
    /// Shows each power-up's stored level (read as 0 to 5, with a log line for a stored value
    /// outside) on its display and its buy button; a maxed button fades out.
    void ShowUpgradeLevels();
    /// Raises `kind`'s stored level by one for upgradePrices[level] coins; a maxed power-up
    /// stays as it is, and short of coins the no-cash pop-up shows and nothing changes.
    void UpgradePowerUp(const PowerUp& kind);
    /// Slides the "No Cash" pop-up in, and out again 1.25 s later.
    void ShowNoCash();
    /// Reads the stored coins (0, with a log line, for a stored text) and shows them.
    void RefreshCoins();
    /// An owned board was confirmed in a race: the step the game-mode screen chose runs; an
    /// invitation race sends the chosen rider now and again a second later.
    void StartRace();
    /// Writes the first-run lives, boards and power-up levels where the store has none;
    /// keys already there keep their values.
    void SetStoreDefaults();
    /// Queues "oppchar_" + `charSelected` for the other riders; scheduled by name.
    void sendagain();

private:
    void findSceneObjects();
    void runOpeningTweens();
    void step(int by);
    void confirmOrBuy();
    void openStall();
    /// Shows `button` faded while `price` is more than the stored coins.
    void showAffordable(GameObject* button, int price);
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
