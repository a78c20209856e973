#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/run_choice.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/tracked.h"
#include "presentation/menu_sprite.h"

namespace lr {

class GameObject;
class KeyValueStore;

/// The main menu's controller: the title screen, the carousel of ten riders with buying and
/// confirming, and the settings panel. Taps are resolved by a ray from the main camera onto
/// the name of the object hit. It sets two of the run's choices the rest of the game reads:
/// the chosen rider and whether the next run is a race.
class Menu_New : public Component {
public:
    /// The run's choice under the menu's names (the values live in game/run_choice.h): the
    /// next run is a race, and the chosen rider 1 to 10.
    static inline bool& Ismultiplayer = RunChoice::Ismultiplayer;
    static inline int& myIndex = RunChoice::myIndex;

    static constexpr float kTapReach = 200;
    /// The straight endless course the title page's second button opens.
    static constexpr const char* kStraightCourseScene = "StraightCourse";
    /// Where the carousel stands the chosen rider (local x in `menuPlayers`, on the first
    /// stand), and how far apart it stands riders: wider than a rider on its board, so no two
    /// ever overlap.
    static constexpr float kChosenSlotX = -3.0f;
    static constexpr float kSlotSpacing = 3.2f;
    static constexpr int kRiderCount = 10;
    static constexpr const char* kLockedSpriteName = "Lock";
    static const std::array<std::string, 11> characterNames;
    static const std::array<int, 10> characterPrices;

    // Scene references, set by the scene.
    std::vector<Ref<GameObject>> Players;  ///< one model per rider, in rider order
    Ref<GameObject> menuPlayers;
    std::array<Ref<GameObject>, 5> selectPlayers;  ///< selectPlayer1 to selectPlayer5
    Ref<GameObject> menuTitle, menuPlay, Fblogin, blurBoard;
    Ref<GameObject> UpgradeSettings, UpgradeNext, UpgradePrevious, UpgradeBuy, UpgradeName,
        upgradeBack;
    Ref<GameObject> Chractername, Storegrp, Charcostgrp, Storecash, Charactercash;
    Ref<GameObject> settingsGroup;
    /// The settings' analytics switch; its label says whether analytics are on.
    Ref<GameObject> analyticsSwitch;
    MenuSprite Locktex, Unlocktex, Mutetex, Unmutetex;
    ClipHandle Menubg;
    /// The maker's page that "Moregames" opens: from the game's configuration file, checked
    /// there, never built from anything typed or stored; empty when there is none.
    std::string moreGamesAddress;

    void start() override;
    void update() override;
    std::string typeName() const override { return "Menu_New"; }

    /// "menu" (title), "selChar" (carousel) or "sett" (settings over the carousel).
    const std::string& menuState() const { return menuState_; }
    /// The coins the carousel's cash text shows, as last read from the store.
    int coinsShown() const { return coinsShown_; }
    /// The price shown for the rider in view; 0 when it is owned.
    int priceShown() const { return priceShown_; }

    /// Acts on a tap on the object named `name`, as the screen in view allows: "Menuplay" on
    /// the title; "UpgradeSettings", "UpgradeBuy", "UpgradeNext", "UpgradePrevious" and
    /// "upgradeBack" on the carousel; "Settingsmore" (the settings page), "SettingsClose",
    /// "AnalyticsSwitch" and "PrivacyPolicy" in the settings; "Soundoff", "Storebar",
    /// "StoreClose" and "Moregames" anywhere. Other names do nothing. Confirming an owned rider
    /// starts a match, which loads another scene.
    void HandleTap(std::string_view name);
    /// Shows the buy button locked or owned and the price of rider `n` (1 to 10). An `n`
    /// outside is a log line and changes nothing.
    void ShowLockState(int n);
    /// Buys rider `n` (1 to 10) for characterPrices[n - 1] coins and marks it owned in
    /// "Characters11111"; short of coins it shows the no-cash pop-up and keeps everything as
    /// it was. An `n` outside 1 to 10 is a log line and changes nothing.
    void BuyCharacter(int n);
    /// Glides every rider model to its place in the carousel around the chosen one (`myIndex`).
    void LayOutCharacters();
    /// Shows rider model `n` (1-based) and hides the others.
    void ShowOnlySelected(int n);
    /// Slides the "No Cash" pop-up in, and out again a second later.
    void ShowNoCash();
    /// Reads the stored coins (0, with a log line, for a stored text) and shows them.
    void RefreshCoins();

private:
    void openSelection();
    void openSettings();
    void closeSettings();
    void closeSelection();
    void confirmOrBuy();
    void step(int by);
    void toggleMute(GameObject* button);
    void openMoreGames();
    /// The analytics switch: turns analytics off or on, and says which on its label.
    void toggleAnalytics();
    void showAnalyticsSwitch();
    void openOrCloseStorePanel(bool open);
    void openRaceLobby();
    void goBackOneScreen();
    void showSelectMarkers(bool shown);
    void showName(int n);
    /// Whether `n` names a rider (1 to kRiderCount); a log line when not.
    bool isRider(int n);

    // The tween tables (menu_new_tweens.cpp).
    void runTitleOpens();
    void runSelectionOpens();
    void runSelectionCloses();

    KeyValueStore& store() const;

    std::string menuState_ = "menu";
    int coinsShown_ = 0;
    int priceShown_ = 0;
    Ref<GameObject> noCashPopup_;
};

}  // namespace lr
