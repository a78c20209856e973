/*
 * Runs the main menu as a state machine over menuState_: the title ("menu"), the carousel
 * ("selChar") and the settings panel ("sett"). update() turns a tap or a back press into a call to
 * HandleTap(), which picks an action by the tapped object's name and the current state. The rider
 * in view is myIndex, shared with the rest of the game, while coins and owned flags live in the
 * key-value store and are read back after a purchase. start() must run first: it seeds the owned
 * flags and finds the pop-up that later calls use.
 */
#include "progress/menu_new.h"

#include "game/saved_keys.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/services/url_opener.h"
#include "platform/store/store_system.h"
#include "presentation/auto_fade.h"
#include "presentation/bg_sound_manager.h"
#include "presentation/camera_tap.h"
#include "presentation/menu_objects.h"
#include "progress/settings_page.h"
#include "progress/store_scroller.h"
#include "progress/stored_progress.h"
#include "race/multi_setup.h"
#include "race/tarn_multi_manager.h"
#include "services/ad_mediation_manager.h"
#include "services/analytics_singleton.h"
#include "services/privacy_open.h"

namespace lr {

using namespace menu_objects;

const std::array<std::string, 11> Menu_New::characterNames = {
    "",      " Orson Vale", "Lena Quill", "Tove ",      "Milo Sterne", "Flint",
    "Renzo", "Nico Blaze",  "Anselm",     "Wes Corrin", "Ines Marlow",
};
// Rider n's price is entry n - 1, while the name is entry n: rider 3 is characterNames[3] and
// costs characterPrices[2], 10000 coins.
const std::array<int, 10> Menu_New::characterPrices = {0,     5000,  10000,  25000,  30000,
                                                       50000, 75000, 100000, 200000, 500000};

KeyValueStore& Menu_New::store() const {
    return progressStore(engine());
}

void Menu_New::start() {
    // Ismultiplayer and myIndex refer to values outside this component, so they keep what the last
    // run left until they are set here.
    Ismultiplayer = true;
    // Tween times are game time, so a time scale left at 0 by an earlier scene would freeze the
    // title's opening.
    engine().setTimeScale(1);
    menuState_ = "menu";
    myIndex = 1;
    setShown(blurBoard.get(), false);
    // Starts at 1, so the first marker keeps the visibility the scene gave it; showSelectMarkers()
    // covers all five.
    for (std::size_t i = 1; i < selectPlayers.size(); ++i) setShown(selectPlayers[i].get(), false);
    runTitleOpens();
    // Seeds the owned flags only when the key is absent, so earlier purchases survive.
    // ShowLockState() and BuyCharacter() read the text without a fallback of their own.
    if (!store().hasKey(SavedKeys::CharactersKey))
        store().setText(SavedKeys::CharactersKey, SavedKeys::kOwnedWhenMissing);
    RefreshCoins();
    noCashPopup_ = engine().find("No Cash");
    log().write("Character unlocked" +
                stored_progress::ownedFlags(store(), SavedKeys::CharactersKey, log()));
    BGSoundManager& music = BGSoundManager::Instance(engine());
    music.Stop();
    music.PlayLoop(Menubg);
    // The player's choice of silence outlives the process.
    const bool muted = store().getInt(SavedKeys::SoundMutedKey, 0) == 1;
    music.SetMute(muted);
    // The icon is set from the same stored value as the music, because toggleMute() later flips
    // both from the music's state.
    if (GameObject* sound = engine().find("Soundoff"))
        putSprite(*sound, muted ? Mutetex : Unmutetex);
    showName(1);
    showAnalyticsSwitch();
}

void Menu_New::update() {
    // The settings page covers the menu: taps and keys are its own until it closes.
    if (SettingsPage::mee && SettingsPage::mee->isOpen()) {
        const Input* input = engine().system<Input>();
        // While the page waits for a key, this press may be the answer it waits for, so back is
        // left to SettingsPage::takeKey().
        if (input && input->backPressed() && !SettingsPage::mee->waitingForKey())
            SettingsPage::mee->close();
        // The page has the analytics switch too: the panel's label follows it.
        showAnalyticsSwitch();
        return;
    }
    // A tap is handled before a back press in the same frame, so opening the settings and pressing
    // back together ends on the carousel again.
    const std::string tapped = CameraTap::pressedName(engine(), kTapReach);
    if (!tapped.empty()) HandleTap(tapped);
    if (const Input* input = engine().system<Input>(); input && input->backPressed())
        goBackOneScreen();
    // Both texts come from cached numbers: coins changed elsewhere in the store do not show until
    // RefreshCoins() runs, and the price follows ShowLockState().
    if (menuState_ == "selChar") {
        showText(Storecash.get(), std::to_string(coinsShown_));
        showText(Charactercash.get(), std::to_string(priceShown_));
    }
}

// The state test in a branch stops an object of another screen from acting while it is still in
// the scene. The sound, store and more-games names have no such test and work in all three states.
// goBackOneScreen() comes through here too, so back and the on-screen buttons share one path.
void Menu_New::HandleTap(std::string_view name) {
    if (name == "Menuplay" && menuState_ == "menu") {
        openSelection();
    } else if (name == "UpgradeSettings" && menuState_ == "selChar") {
        openSettings();
    } else if (name == "UpgradeBuy" && menuState_ == "selChar") {
        confirmOrBuy();
    } else if (name == "UpgradeNext" && menuState_ == "selChar") {
        step(+1);
    } else if (name == "UpgradePrevious" && menuState_ == "selChar") {
        step(-1);
    } else if (name == "Settingsmore" && menuState_ == "sett") {
        if (SettingsPage::mee) SettingsPage::mee->open();
    } else if (name == "SettingsClose" && menuState_ == "sett") {
        closeSettings();
    } else if (name == "upgradeBack" && menuState_ == "selChar") {
        closeSelection();
    } else if (name == "Soundoff") {
        toggleMute(engine().find("Soundoff"));
    } else if (name == "Storebar" || name == "StoreClose") {
        openOrCloseStorePanel(name == "Storebar");
    } else if (name == "Moregames") {
        openMoreGames();
    } else if (name == "Straightcourse" && menuState_ == "menu") {
        AutoFade::fadeToScene(engine(), kStraightCourseScene);
    } else if (name == "AnalyticsSwitch" && menuState_ == "sett") {
        toggleAnalytics();
    } else if (name == "PrivacyPolicy" && menuState_ == "sett") {
        GameObject* button = engine().find("PrivacyPolicy");
        if (auto* privacy = button ? button->getComponent<PrivacyOpen>() : nullptr)
            privacy->OpenPP();
    } else if (name == "Menurace" && menuState_ == "menu") {
        openRaceLobby();
    }
}

// The game-mode screen is the race lobby when RACE opens it; the chosen rider rides.
void Menu_New::openRaceLobby() {
    // Set before either path below, so the flag is already in place when the game-mode screen
    // comes up.
    MultiSetup::openAsLobby = true;
    if (TarnMultiManager::mee) {
        TarnMultiManager::mee->resetMatch();
    } else {
        engine().loadScene(TarnMultiManager::kGameModeScene);
    }
}

void Menu_New::openOrCloseStorePanel(bool open) {
    if (!StoreScroller::Mee) {
        log().write("Menu_New: no store panel in this scene");
        return;
    }
    open ? StoreScroller::Mee->OpenStore() : StoreScroller::Mee->CloseStore();
}

// Back steps from settings to carousel, then from carousel to title; on the title neither branch
// matches and nothing happens.
void Menu_New::goBackOneScreen() {
    if (menuState_ == "sett") {
        HandleTap("SettingsClose");
    } else if (menuState_ == "selChar") {
        HandleTap("upgradeBack");
    }
}

// myIndex is not reset here, so the carousel reopens on the rider last chosen.
void Menu_New::openSelection() {
    menuState_ = "selChar";
    LayOutCharacters();
    showSelectMarkers(true);
    runSelectionOpens();
    ShowLockState(myIndex);
    // closeSelection() leaves only the chosen model visible, so the others have to be shown again.
    for (const auto& model : Players) setShown(model.get(), true);
}

void Menu_New::openSettings() {
    menuState_ = "sett";
    if (AdMediationManager* ads = AdMediationManager::instance) ads->showInterstitial();
    setShown(blurBoard.get(), true);
    // The panel rests at local y = 0 while open; closeSettings() sends it back to y = 10.
    moveTo(settingsGroup.get(),
           {.x = 0.0f, .y = 0.0f, .time = 1, .ease = "easeOutExpo", .isLocal = true});
}

void Menu_New::closeSettings() {
    menuState_ = "selChar";
    log().write("settings close button");
    setShown(blurBoard.get(), false);
    moveTo(settingsGroup.get(),
           {.x = 0.0f, .y = 10.0f, .time = 1, .ease = "easeOutExpo", .isLocal = true});
}

// The state changes at once while the closing tweens play on, so the next tap is already judged as
// a tap on the title.
void Menu_New::closeSelection() {
    menuState_ = "menu";
    runSelectionCloses();
    showSelectMarkers(false);
    ShowOnlySelected(myIndex);
}

void Menu_New::confirmOrBuy() {
    log().write("upgrade buy button");
    // The sprite on the buy button decides between buying and starting a match. ShowLockState()
    // puts Locktex there for a rider not owned, so that sprite must keep the name in
    // kLockedSpriteName or a locked rider would count as owned. Without a button, the tap counts
    // as confirming.
    if (!UpgradeBuy || spriteName(*UpgradeBuy) != kLockedSpriteName) {
        if (TarnMultiManager::mee) {
            TarnMultiManager::mee->resetMatch();
        } else {
            log().write("Menu_New: no match manager to start a match; add one to the scene");
        }
        return;
    }
    BuyCharacter(myIndex);
}

// Stops at both ends instead of wrapping: with ten models, stepping on from rider 10 stays at 10.
// The upper end is the number of models in the scene, not kRiderCount.
void Menu_New::step(int by) {
    const int count = static_cast<int>(Players.size());
    if (by > 0 && myIndex < count) ++myIndex;
    if (by < 0 && myIndex > 1) --myIndex;
    LayOutCharacters();
    ShowLockState(myIndex);
    showName(myIndex);
}

// Works from the music's actual state and stores the result, which start() applies the next time
// the menu opens. A null button only skips the icon.
void Menu_New::toggleMute(GameObject* button) {
    BGSoundManager& music = BGSoundManager::Instance(engine());
    const bool nowMuted = !music.IsMuted();
    if (button) putSprite(*button, nowMuted ? Mutetex : Unmutetex);
    music.SetMute(nowMuted);
    store().setInt(SavedKeys::SoundMutedKey, nowMuted ? 1 : 0);
}

void Menu_New::toggleAnalytics() {
    AnalyticsSingleton* analytics = AnalyticsSingleton::instance;
    if (!analytics) {
        log().write("Menu_New: no analytics in this program to switch");
        return;
    }
    analytics->setCollection(!analytics->collection());
    // The label is redrawn from what collection() now reports, not from the value asked for.
    showAnalyticsSwitch();
}

void Menu_New::showAnalyticsSwitch() {
    const AnalyticsSingleton* analytics = AnalyticsSingleton::instance;
    GameObject* button = analyticsSwitch.get();
    if (!button) return;
    // A program without analytics reads as OFF.
    const bool on = analytics && analytics->collection();
    Transform* label = button->transform().find("label");
    showText(label ? &label->gameObject() : nullptr, on ? "ANALYTICS: ON" : "ANALYTICS: OFF");
}

void Menu_New::openMoreGames() {
    log().write("MG");
    if (UrlOpener* opener = engine().system<UrlOpener>()) {
        opener->open(moreGamesAddress, log());
    } else {
        log().write("Menu_New: no way to open \"" + moreGamesAddress + "\" here");
    }
}

void Menu_New::showSelectMarkers(bool shown) {
    for (const auto& marker : selectPlayers) setShown(marker.get(), shown);
}

void Menu_New::showName(int n) {
    // The array has 11 entries, so this lets 1 to 10 through; any other number leaves the previous
    // name on screen.
    if (n >= 1 && n < static_cast<int>(characterNames.size()))
        showText(Chractername.get(), characterNames[static_cast<std::size_t>(n)]);
}

// Guards the n - 1 lookups in ShowLockState() and BuyCharacter(): a rider 0 would turn into index
// -1, which wraps to a huge value once cast to std::size_t.
bool Menu_New::isRider(int n) {
    if (n >= 1 && n <= kRiderCount) return true;
    log().write("Menu_New: there is no rider " + std::to_string(n) + " (1 to " +
                std::to_string(kRiderCount) + ")");
    return false;
}

void Menu_New::ShowLockState(int n) {
    if (!isRider(n)) return;
    const std::string owned = store().getText(SavedKeys::CharactersKey);
    // Owned flags count from 0, so rider 1 is flag 0.
    if (SavedKeys::flagSet(owned, n - 1)) {
        log().write("Unlock");
        if (UpgradeBuy) putSprite(*UpgradeBuy, Unlocktex);
        priceShown_ = 0;
    } else {
        if (UpgradeBuy) putSprite(*UpgradeBuy, Locktex);
        priceShown_ = characterPrices[static_cast<std::size_t>(n - 1)];
        log().write("Lock");
    }
    showText(Charactercash.get(), std::to_string(priceShown_));
}

// Call this for a locked rider: ownership is tested by confirmOrBuy(), through the button's
// sprite, and not here. With 12000 coins, rider 3 at 10000 leaves 2000; with exactly 10000 the
// purchase still goes through and leaves 0.
void Menu_New::BuyCharacter(int n) {
    if (!isRider(n)) return;
    const int price = characterPrices[static_cast<std::size_t>(n - 1)];
    const int coins = store().getInt(SavedKeys::CoinsKey, 0);
    if (coins < price) {
        log().write("NO cash");
        ShowNoCash();
        return;
    }
    store().setInt(SavedKeys::CoinsKey, coins - price);
    store().setText(SavedKeys::CharactersKey,
                    SavedKeys::withFlagSet(store().getText(SavedKeys::CharactersKey), n - 1));
    // Has to follow the store writes, because it reads the flag back. It also swaps the button's
    // sprite, so the next tap confirms the rider instead of buying again.
    ShowLockState(n);
    RefreshCoins();
}

void Menu_New::RefreshCoins() {
    coinsShown_ = stored_progress::count(store(), SavedKeys::CoinsKey, log());
    showText(Storecash.get(), std::to_string(coinsShown_));
}

void Menu_New::ShowNoCash() {
    // Both moves are issued together and the second waits out its delay: the pop-up arrives at 0.5
    // s, rests until 1 s and is gone by 1.5 s.
    moveTo(noCashPopup_.get(), {.y = 0.24f, .time = 0.5f, .ease = "easeOutExpo", .isLocal = true});
    moveTo(noCashPopup_.get(),
           {.y = -1.5f, .time = 0.5f, .delay = 1, .ease = "easeInExpo", .isLocal = true});
}

// An n that matches no model hides them all.
void Menu_New::ShowOnlySelected(int n) {
    for (std::size_t i = 0; i < Players.size(); ++i)
        setShown(Players[i].get(), static_cast<int>(i) == n - 1);
}

void Menu_New::LayOutCharacters() {
    // The riders stand in one line, in rider order, the chosen one on its stand and each
    // neighbour a stand's width away on its side; a table of five places piled every earlier
    // rider on one stand and skipped the next one.
    const int s = myIndex;
    for (std::size_t k = 0; k < Players.size(); ++k) {
        // The index is cast to int before subtracting, since riders before the chosen one need a
        // negative distance. With rider 3 chosen, rider 2 gets -1 and x = 0.2, rider 3 gets 0 and
        // x = -3, and rider 4 gets 1 and x = -6.2.
        const float fromChosen = static_cast<float>(static_cast<int>(k) - (s - 1));
        const float x = kChosenSlotX - kSlotSpacing * fromChosen;
        moveTo(Players[k].get(),
               {.x = x, .y = -1.4f, .z = -4.0f, .time = 1, .ease = "easeOutExpo", .isLocal = true});
    }
}

}  // namespace lr
