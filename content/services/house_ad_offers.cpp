/*
 * Builds the list of in-house ad cards from the player's saved progress. Coins and the owned
 * riders and boards are read from the progress store, and each price table is searched for the
 * cheapest unowned item that is nearly affordable. A hit adds a card naming that item; the cards
 * after those two are added whatever the player owns. Nothing is written or kept between calls, so
 * a fresh call is what brings the list up to date with the purse.
 */
#include "content/services/house_ad_offers.h"

#include <optional>
#include <string>

#include "content/scenes/level_menu_scene.h"
#include "content/scenes/menu_scene.h"
#include "content/scenes/straight_course_scene.h"
#include "content/scenes/upgrade_scene.h"
#include "content/services/ad_pacing.h"
#include "game/saved_keys.h"
#include "platform/core/engine.h"
#include "platform/store/store_system.h"
#include "progress/boardupgrade.h"
#include "progress/menu_new.h"

namespace lr {
namespace {

// Card colours as red, green, blue and alpha from 0 to 1. The board card and the power-up card
// share cyan, as both open the upgrade scene.
constexpr glm::vec4 kPink{1.0f, 0.25f, 0.6f, 1.0f};
constexpr glm::vec4 kCyan{0.1f, 0.6f, 0.85f, 1.0f};
constexpr glm::vec4 kGold{0.85f, 0.6f, 0.1f, 1.0f};
constexpr glm::vec4 kGreen{0.2f, 0.65f, 0.35f, 1.0f};

struct NearPrice {
    int index = 0;  ///< 0-based
    int price = 0;
};

/// The cheapest item not owned whose price is more than `coins` but within reach of them.
template <std::size_t N>
std::optional<NearPrice> nearlyAffordable(const std::array<int, N>& prices,
                                          const std::string& owned, int coins) {
    // Stays empty when no item qualifies, and the caller then leaves that card out.
    std::optional<NearPrice> best;
    for (std::size_t i = 0; i < N; ++i) {
        const int price = prices[i];
        if (SavedKeys::flagSet(owned, static_cast<int>(i)) || price <= coins) continue;
        // With a share of 0.5 and 600 coins, prices of 1000 and 1200 pass, 1500 is dropped because
        // 600 is under 750, and 500 was already skipped as affordable. The result is the 1000
        // item.
        if (static_cast<float>(coins) <
            static_cast<float>(price) * ad_pacing::kNearlyAffordableShare)
            continue;
        // The strict comparison keeps the earlier item when two prices are equal.
        if (!best || price < best->price) best = NearPrice{static_cast<int>(i), price};
    }
    return best;
}

// Strips spaces, and no other whitespace, from both ends. An empty or all-space name is returned
// as it is, since substr would throw on a start of npos.
std::string trimmed(const std::string& name) {
    const auto first = name.find_first_not_of(' ');
    const auto last = name.find_last_not_of(' ');
    return first == std::string::npos ? name : name.substr(first, last - first + 1);
}

}  // namespace

std::vector<HouseAd> houseAdOffers(Engine& engine) {
    std::vector<HouseAd> offers;
    KeyValueStore& store = progressStore(engine);
    const int coins = store.getInt(SavedKeys::CoinsKey);
    const std::string riders =
        store.getText(SavedKeys::CharactersKey, SavedKeys::kOwnedWhenMissing);
    if (auto rider = nearlyAffordable(Menu_New::characterPrices, riders, coins)) {
        // The name tables run one slot ahead of the price tables: the item at price index 0 has
        // its name at index 1.
        const std::string name = trimmed(Menu_New::characterNames[rider->index + 1]);
        offers.push_back({name + " is nearly yours",
                          "Only " + std::to_string(rider->price - coins) +
                              " coins to go. A few more runs and " + name + " rides for you.",
                          "SEE THE RIDERS", kMenuSceneName, kPink});
    }
    const std::string boards = store.getText(SavedKeys::BoardsKey, SavedKeys::kOwnedWhenMissing);
    if (auto board = nearlyAffordable(Boardupgrade::boardPrices, boards, coins)) {
        const std::string name = trimmed(Boardupgrade::boardNames[board->index + 1]);
        offers.push_back({"The " + name + " board is within reach",
                          "You have " + std::to_string(coins) + " of its " +
                              std::to_string(board->price) + " coins.",
                          "OPEN THE BOARD STORE", kUpgradeSceneName, kCyan});
    }
    // From here on the cards are unconditional, so the list holds at least three cards and at most
    // five.
    offers.push_back({"Today's daily challenge",
                      "One level a day, the same for every rider. How far can you take it?",
                      "PLAY THE CHALLENGE", kLevelMenuSceneName, kGold});
    offers.push_back({"The straight course",
                      "No turns, no mercy: a long straight street with new scenery every ride.",
                      "RIDE IT", kStraightCourseSceneName, kGreen});
    // Always there, so the network has something to show whatever the player owns.
    offers.push_back({"Power-ups that last",
                      "Every upgrade drops magnets, shields and rockets sooner on the street.",
                      "SEE THE UPGRADES", kUpgradeSceneName, kCyan});
    return offers;
}

}  // namespace lr
