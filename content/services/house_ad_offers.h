#pragma once

#include <vector>

#include "platform/services/house_ad.h"

namespace lr {

class Engine;

/// The game's own interstitials as they stand now: the cheapest rider and the cheapest board
/// the player nearly affords (each opens its store page), the daily challenge (the level
/// pages) and the straight course. The house network leaves out those whose page this build
/// has no scene for.
std::vector<HouseAd> houseAdOffers(Engine& engine);

}  // namespace lr
