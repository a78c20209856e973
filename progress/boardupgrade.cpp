/*
 * Runs the board store screen from one tap handler. Each frame update() turns a tap or the back
 * key into an object name, HandleStoreTap routes that name to browsing, buying, the stall or
 * leaving, and glideRow eases the row towards the board in view. Count is the shared state: the
 * name, price, lock state and row position are all looked up from it. Coins, owned boards and
 * power-up levels live in the key-value store, so a purchase writes there first and then redraws
 * from what was stored.
 */
#include "progress/boardupgrade.h"

#include <algorithm>

#include "game/saved_keys.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/store/store_system.h"
#include "presentation/camera_tap.h"
#include "presentation/menu_objects.h"
#include "progress/loading.h"
#include "progress/store_scroller.h"
#include "progress/stored_progress.h"
#include "race/store_race.h"

namespace lr {

using namespace menu_objects;

// Indexed by the board number itself, while boardPrices and boardPositions use the number less
// one: board 3 is "Cruiser Skate" here and costs boardPrices[2], 3000.
const std::array<std::string, 11> Boardupgrade::boardNames = {
    "",        "Flora",       "Emerald Swerve", "Cruiser Skate", "Red Rumbler",
    "Flipper", "Sugar Blade", "Glider",         "JetSetter",     "Little Raze",
    "Vector",
};
const std::array<int, 10> Boardupgrade::boardPrices = {0,    2000, 3000, 4000, 5000,
                                                       6000, 7000, 8000, 9000, 10000};
// The steps are 6.15 up to 36.9 and uneven after it, so a position has to be looked up and can't
// be worked out by multiplying.
const std::array<float, 12> Boardupgrade::boardPositions = {
    0, 6.15f, 12.3f, 18.45f, 24.6f, 30.75f, 36.9f, 42.77f, 48.74f, 54.8f, 60.5f, 66.65f};
// Indexed by the level held before the purchase, 0 to 4; taking one power-up from 0 to 5 costs
// 25000 in all.
const std::array<int, 5> Boardupgrade::upgradePrices = {5000, 5000, 5000, 5000, 5000};
// The button, display and text names must match the scene's object names, since both taps and
// lookups go by name.
const std::array<Boardupgrade::PowerUp, 5> Boardupgrade::powerUps = {{
    {SavedKeys::MagnetLevelKey, "Magnetbuy", "Magnetstatus", "Magnetnext"},
    {SavedKeys::RocketLevelKey, "Rocketbuy", "Rocketstatus", "Rocketnext"},
    {SavedKeys::KeyLevelKey, "Keybuy", "Keystatus", "Keynext"},
    {SavedKeys::ShieldLevelKey, "Shieldbuy", "Shieldstatus", "Shieldnext"},
    {SavedKeys::DoubleLevelKey, "Doublebuy", "Doublestatus", "Doublenext"},
}};

const char* Boardupgrade::nextLevelText(int level) {
    // Level 0 is never dropped; each level after drops it 100 m sooner ahead of the rider.
    if (level <= 0) return "next: turns up in runs";
    if (level < SavedKeys::kMaxUpgradeLevel) return "next: turns up sooner";
    return "at the top level";
}

const HandlerTableBase* Boardupgrade::handlers() const {
    // The key must stay the same as the name StartRace passes to invoke(), which finds the method
    // through this table.
    static const HandlerTable<Boardupgrade> table({{"sendagain", &Boardupgrade::sendagain}});
    return &table;
}

KeyValueStore& Boardupgrade::store() const {
    return progressStore(engine());
}

// The order matters: the scene objects are found before anything is drawn on them, and the
// defaults are written before levels, boards and coins are read.
void Boardupgrade::start() {
    findSceneObjects();
    SetStoreDefaults();
    stored_progress::ownedFlags(store(), SavedKeys::BoardsKey, log());
    ShowUpgradeLevels();
    RefreshCoins();
    log().write("Coins" + std::to_string(coinsShown_));
    noCashPopup_ = engine().find("No Cash");
    runOpeningTweens();
    // Count outlives the scene, so it is reset before the row, lock state and name are shown from
    // it.
    Count = 1;
    moveTo(Boards.get(), {.x = 0.0f, .time = 0.15f});
    ShowBoardLockState();
    showBoardName();
    StoreRace::showOpeningPopups();
    charSelected = "Player" + std::to_string(RunChoice::myIndex);
}

void Boardupgrade::findSceneObjects() {
    Engine& e = engine();
    previous_ = e.find("Previous");
    next_ = e.find("Next");
    buy_ = e.find("Buy");
    stall_ = e.find("Stall");
    close_ = e.find("Close");
    back_ = e.find("Back");
}

void Boardupgrade::runOpeningTweens() {
    const char* bounce = "easeOutBounce";
    // "Back" keeps the tween service's default time.
    scaleTo(back_.get(), {.x = 0.8f, .y = 0.8f, .delay = 0.5f, .ease = bounce});
    scaleTo(stall_.get(), {.x = 0.8f, .y = 0.8f, .time = 1, .delay = 0.6f, .ease = bounce});
    scaleTo(previous_.get(), {.x = 1.0f, .y = 1.0f, .time = 1, .delay = 0.65f, .ease = bounce});
    scaleTo(next_.get(), {.x = 1.0f, .y = 1.0f, .time = 1, .delay = 0.7f, .ease = bounce});
    scaleTo(buy_.get(), {.x = 1.0f, .y = 1.0f, .time = 1, .delay = 0.8f, .ease = bounce});
    scaleTo(Boardnameobj.get(), {.x = 1.25f, .y = 1.25f, .time = 1, .delay = 0.8f, .ease = bounce});
    scaleTo(Boardname.get(), {.x = 0.15f, .y = 0.15f, .time = 1, .delay = 0.8f, .ease = bounce});
}

void Boardupgrade::update() {
    const std::string tapped = CameraTap::pressedName(engine(), kTapReach);
    if (!tapped.empty()) HandleStoreTap(tapped);
    // The back key takes one step at a time: it closes an open stall first, and only leaves the
    // store when the stall is shut.
    if (const Input* input = engine().system<Input>(); input && input->backPressed())
        HandleStoreTap(stallOpen_ ? "Close" : "Back");
    glideRow();
}

void Boardupgrade::glideRow() {
    if (!Boards) return;
    Transform& row = Boards->transform();
    glm::vec3 p = row.position();
    const float target = boardPositions[static_cast<std::size_t>(Count - 1)];
    // Covers a share of the remaining gap that grows with frame time: at 0.02 s a tenth of it, so
    // from 0 towards 6.15 the first step is 0.615. The cap of 1 makes a frame of 0.2 s or longer
    // land on the target instead of overshooting.
    p.x += (target - p.x) * std::min(5 * time().deltaTime, 1.0f);
    row.setPosition(p);
}

void Boardupgrade::HandleStoreTap(std::string_view name) {
    if (name == "Next") {
        step(+1);
    } else if (name == "Previous") {
        step(-1);
    } else if (name == "Buy") {
        confirmOrBuy();
    } else if (name == "Stall") {
        openStall();
    } else if (name == "Close") {
        closeStall();
    } else if (name == "Storebar" || name == "StoreClose") {
        if (StoreScroller::Mee) {
            name == "Storebar" ? StoreScroller::Mee->OpenStore() : StoreScroller::Mee->CloseStore();
        }
    } else if (name == "Back") {
        engine().loadScene("Menu");
    } else {
        // Power-up buttons are matched last, from the table, so an unknown name falls through
        // without effect.
        for (const PowerUp& p : powerUps) {
            if (name == p.buyButton) tapPowerUp(p);
        }
    }
}

void Boardupgrade::step(int by) {
    // Keeps Count within 1 to 10, which the name, price and position lookups rely on; the row
    // stops at its ends and doesn't wrap.
    if ((by > 0 && Count >= 10) || (by < 0 && Count <= 1)) return;
    Count += by;
    showBoardName();
    ShowBoardLockState();
}

void Boardupgrade::confirmOrBuy() {
    // Ownership is read from the sprite on the button, not from the store, so ShowBoardLockState
    // must run after Count or the owned flags change. The Unlock sprite has to carry the name in
    // kOwnedSpriteName.
    if (!buy_ || spriteName(*buy_) != kOwnedSpriteName) {
        BuyBoard(Count);
    } else if (RunChoice::Ismultiplayer) {
        StartRace();
    } else {
        // The target is set before the relay scene loads, because the relay falls back to the menu
        // when it finds no name.
        Loading::levelName = "TGame_singleplayer";
        engine().loadScene("Loading");
    }
}

void Boardupgrade::openStall() {
    // update() reads this flag to decide what the back key does.
    stallOpen_ = true;
    // The stall and its button slide in their screen frames (the world's on a 16:9 screen).
    moveTo(Stallobj.get(), {.x = 0.0f, .time = 1, .isLocal = true});
    moveTo(stall_.get(), {.x = -7.0f, .time = 0.5f, .ease = "easeInQuint", .isLocal = true});
    moveTo(Boardsetup.get(), {.y = -25.0f, .time = 0.75f});
}

void Boardupgrade::closeStall() {
    stallOpen_ = false;
    moveTo(Stallobj.get(), {.x = -7.0f, .time = 1, .isLocal = true});
    moveTo(stall_.get(), {.x = -2.0f, .time = 0.5f, .isLocal = true});
    moveTo(Boardsetup.get(), {.y = 0.0f, .time = 0.75f});
}

void Boardupgrade::tapPowerUp(const PowerUp& kind) {
    // The limit of 0.5 lies between the 0.2 of a maxed button and the 0.6 of one that costs too
    // much, so the latter still gets through to the no-cash pop-up.
    GameObject* button = engine().find(kind.buyButton);
    // A maxed button is faded out, and a faded button takes no taps.
    if (!button || spriteAlpha(*button) < 0.5f) return;
    if (store().getInt(kind.levelKey, 0) < SavedKeys::kMaxUpgradeLevel) UpgradePowerUp(kind);
}

void Boardupgrade::BuyBoard(int n) {
    if (n < 1 || n > kBoardCount) {
        log().write("Boardupgrade: there is no board " + std::to_string(n) + " to buy (1 to " +
                    std::to_string(kBoardCount) + ")");
        return;
    }
    // With 3500 coins, board 3 costs boardPrices[2] = 3000, leaves 500 and sets flag 2. Having
    // exactly the price is enough.
    const int price = boardPrices[static_cast<std::size_t>(n - 1)];
    const int coins = store().getInt(SavedKeys::CoinsKey, 0);
    if (coins < price) {
        ShowNoCash();
        return;
    }
    store().setInt(SavedKeys::CoinsKey, coins - price);
    store().setText(SavedKeys::BoardsKey,
                    SavedKeys::withFlagSet(store().getText(SavedKeys::BoardsKey), n - 1));
    // Redraws the button as owned when `n` is the board in view, so the next press on "Buy"
    // confirms it instead of paying again.
    ShowBoardLockState();
}

void Boardupgrade::ShowBoardLockState() {
    RefreshCoins();
    if (SavedKeys::flagSet(store().getText(SavedKeys::BoardsKey), Count - 1)) {
        log().write("Unlock");
        if (buy_) putSprite(*buy_, Unlock);
        // An owned board counts as costing 0, so showAffordable doesn't fade its button for lack
        // of coins.
        priceShown_ = 0;
    } else {
        if (buy_) putSprite(*buy_, Lock1);
        priceShown_ = boardPrices[static_cast<std::size_t>(Count - 1)];
        log().write("Lock");
    }
    showAffordable(buy_.get(), priceShown_);
    showText(Cashtext.get(), std::to_string(priceShown_));
}

void Boardupgrade::UpgradePowerUp(const PowerUp& kind) {
    // A stored level below 0 is priced and raised as level 0, so -2 becomes 1 after paying 5000.
    const int level = std::clamp(store().getInt(kind.levelKey, 0), 0, SavedKeys::kMaxUpgradeLevel);
    // Must come before the price lookup, which has no entry for the top level.
    if (level >= SavedKeys::kMaxUpgradeLevel) return;
    const int price = upgradePrices[static_cast<std::size_t>(level)];
    const int coins = store().getInt(SavedKeys::CoinsKey, 0);
    if (coins < price) {
        ShowNoCash();
        return;
    }
    store().setInt(SavedKeys::CoinsKey, coins - price);
    store().setInt(kind.levelKey, level + 1);
    // Redraws all five power-ups, since the coins just spent may put the others out of reach too.
    ShowUpgradeLevels();
}

void Boardupgrade::ShowUpgradeLevels() {
    for (const PowerUp& p : powerUps) {
        const int stored = store().getInt(p.levelKey, 0);
        const int level = std::clamp(stored, 0, SavedKeys::kMaxUpgradeLevel);
        if (stored != level) {
            log().write("Boardupgrade: stored \"" + std::string(p.levelKey) + "\" is " +
                        std::to_string(stored) + ", outside 0 to 5; shown as " +
                        std::to_string(level));
        }
        // The clamp keeps this index within the six sprites of Textures and Mnumber, whatever was
        // stored.
        const auto index = static_cast<std::size_t>(level);
        if (GameObject* display = engine().find(p.display)) putSprite(*display, Textures[index]);
        GameObject* button = engine().find(p.buyButton);
        if (!button) continue;
        putSprite(*button, Mnumber[index]);
        // Level 5 has a sprite but no price, so this branch also keeps upgradePrices[index] in
        // range.
        if (level > 4) {
            fadeTo(button, {.alpha = 0.2f, .time = 0.5f});
        } else {
            showAffordable(button, upgradePrices[index]);
        }
        showText(engine().find(p.nextLine), nextLevelText(level));
    }
    RefreshCoins();
}

void Boardupgrade::showAffordable(GameObject* button, int price) {
    if (!button) return;
    const int coins = stored_progress::count(store(), SavedKeys::CoinsKey, log());
    fadeTo(button, {.alpha = coins >= price ? 1.0f : kUnaffordableAlpha, .time = 0.2f});
}

void Boardupgrade::RefreshCoins() {
    coinsShown_ = stored_progress::count(store(), SavedKeys::CoinsKey, log());
    showText(Storecash.get(), std::to_string(coinsShown_));
}

void Boardupgrade::ShowNoCash() {
    moveTo(noCashPopup_.get(), {.y = 0.89f, .time = 0.5f, .isLocal = true});
    // The delay counts from the call, so the pop-up arrives at 0.5 s, rests for 0.75 s and is gone
    // by 1.75 s.
    moveTo(noCashPopup_.get(),
           {.y = 1.5f, .time = 0.5f, .delay = 1.25f, .ease = "easeInExpo", .isLocal = true});
}

void Boardupgrade::SetStoreDefaults() {
    KeyValueStore& s = store();
    // Tests for the key and not its value, so a stored 0 isn't taken for a first run.
    if (!s.hasKey(SavedKeys::LivesKey)) s.setInt(SavedKeys::LivesKey, SavedKeys::kLivesWhenMissing);
    if (!s.hasKey(SavedKeys::BoardsKey))
        s.setText(SavedKeys::BoardsKey, SavedKeys::kOwnedWhenMissing);
    for (const PowerUp& p : powerUps) {
        if (!s.hasKey(p.levelKey)) s.setInt(p.levelKey, 0);
    }
}

void Boardupgrade::StartRace() {
    // When no race step starts, no rider is sent and realCharSelected keeps its earlier value.
    if (!StoreRace::start()) return;
    realCharSelected = charSelected;
    sendagain();
    invoke("sendagain", 1);
}

void Boardupgrade::sendagain() {
    StoreRace::sendRider(charSelected);
}

void Boardupgrade::showBoardName() {
    showText(Boardname.get(), boardNames[static_cast<std::size_t>(Count)]);
}

}  // namespace lr
