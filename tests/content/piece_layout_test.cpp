#include "content/track/piece_layout.h"

#include <gtest/gtest.h>

namespace lr {
namespace {

bool isHazard(PieceItemKind kind) {
    using K = PieceItemKind;
    switch (kind) {
        case K::Coins:
        case K::CoinArc:
        case K::SavePoint:
        case K::Hump:
        case K::Hopper:
            return false;
        default:
            return true;
    }
}

// A rider may be in any lane as a piece begins and may reach it at the run's top speed, so
// every hazard stands inside the clear band and every row leaves a lane open.
TEST(PieceLayoutTest, EveryPieceKeepsItsHazardsInsideTheClearBandAndALaneOpen) {
    ASSERT_EQ(ordinaryPieces().size(), 32u);
    for (const PieceLayout& piece : ordinaryPieces()) {
        for (const PieceItem& item : piece.items) {
            if (!isHazard(item.kind)) continue;
            // A truck drives from its start toward the rider: its path is what stands in the way.
            const bool truck = item.kind == PieceItemKind::Truck;
            const float from = truck ? item.to : item.z;
            const float to = truck ? item.z : item.z + item.length;
            EXPECT_GE(from, kPieceClearStart) << piece.name;
            EXPECT_LE(to, kPieceClearEnd) << piece.name;
            const bool crossesRoad =
                item.kind == PieceItemKind::JumpWall || item.kind == PieceItemKind::Platform;
            if (!crossesRoad && item.kind != PieceItemKind::Ramp &&
                item.kind != PieceItemKind::Barrier && item.kind != PieceItemKind::HardBarrier) {
                EXPECT_NE(item.lanes, static_cast<unsigned>(kAllLanes))
                    << piece.name << ": a block across every lane";
            }
        }
    }
}

TEST(PieceLayoutTest, BoosterRoadsHoldNothingButCoins) {
    ASSERT_EQ(boosterPieces().size(), 3u);
    for (const PieceLayout& piece : boosterPieces()) {
        for (const PieceItem& item : piece.items) EXPECT_FALSE(isHazard(item.kind)) << piece.name;
    }
}

}  // namespace
}  // namespace lr
