#pragma once

#include <string_view>
#include <vector>

namespace lr {

/// Lanes an item covers, as bits: left, middle, right.
enum LaneBits : unsigned { kLeft = 1, kMiddle = 2, kRight = 4, kAllLanes = 7 };

/// What a track piece is made of: only what the rider's rules react to, so every hazard
/// reads as what it does.
enum class PieceItemKind {
    Block,        ///< a crate stack or parked car: change lanes ("Obstacle")
    Bus,          ///< a long vehicle: change lanes ("Obstacle2")
    Barrier,      ///< a bar at chest height: slide under (layer 9)
    HardBarrier,  ///< the same, named "slideobstacke": even a booster does not get through
    Ramp,         ///< a kicker ("Jumper") that launches the rider
    JumpWall,     ///< a wall across the road ("jump_obstacke"); only a ramp gets you over
    Platform,     ///< a raised deck across the road ("Platformobs"); only a ramp clears it
    Coins,        ///< a row of "Coin_new" coins along the safe line
    CoinArc,      ///< coins along a ramp's flight
    Gap,          ///< a hole in the road with a "Camtrigger" under it
    SavePoint,    ///< where a fall puts the rider back
    Truck,        ///< an oncoming truck, started by the rider passing its trigger
    Hump,         ///< a rise ("Slope") and fall ("Downslope") of the road
    Hopper,       ///< a "Clone" that hops across the road
};

/// One item. `z` is metres from the piece's start; `length` its extent along z (rows of coins,
/// gaps, vehicles, the hump); `to` is where a truck stops.
struct PieceItem {
    PieceItemKind kind;
    unsigned lanes = kAllLanes;
    float z = 0;
    float length = 0;
    float to = 0;
};

struct PieceLayout {
    std::string_view name;
    std::vector<PieceItem> items;
};

/// The 32 ordinary pieces, in group order.
const std::vector<PieceLayout>& ordinaryPieces();
/// The three booster pieces that follow them in each group: open road under sky coins.
const std::vector<PieceLayout>& boosterPieces();

/// Where hazards may stand on a piece: the first and last stretch stay clear, so a rider in
/// any lane at a piece's start has room to reach any other lane at the fastest speed a run
/// reaches.
inline constexpr float kPieceClearStart = 45.0f;
inline constexpr float kPieceClearEnd = 216.0f;

}  // namespace lr
