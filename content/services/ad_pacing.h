#pragma once

namespace lr::ad_pacing {

/// A new player's first runs are for learning the street, not for ads: the first
/// interstitial comes after the third crash at the soonest.
inline constexpr int kFreeRuns = 3;
/// Three minutes of play between interstitials: a player who crashes every twenty seconds
/// sees at most one in nine runs, and one who opens the settings twice sees one.
inline constexpr double kSecondsBetween = 180.0;
/// Long enough to read the card's line, short enough never to feel like a trap.
inline constexpr float kClosableAfter = 2.0f;
/// A rider or board is "nearly yours" from this share of its price in hand: close enough that
/// a few more runs get it, so the ad is news and not a taunt.
inline constexpr float kNearlyAffordableShare = 0.5f;

}  // namespace lr::ad_pacing
