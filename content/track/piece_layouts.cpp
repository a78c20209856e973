/*
 * Fills two fixed tables of track pieces, one with hazards and one with coins only, and hands them
 * out by reference. The small functions above the tables each turn a few arguments into a
 * PieceItem, fixing its kind and usually its length, so a table row reads as a list of what stands
 * where. Lane bits are joined with | when one item covers several lanes. Nothing is computed or
 * checked when a table is read, so the spacing rules hold only as far as the numbers typed into
 * the rows keep them.
 */
#include "content/track/piece_layout.h"

namespace lr {

namespace {

using K = PieceItemKind;

// Near the end of a piece the length is given so that z plus length stays within kPieceClearEnd:
// block(..., 212, 4) comes to 216 exactly, where the default of 8 would reach 220.
PieceItem block(unsigned lanes, float z, float length = 8) {
    return {K::Block, lanes, z, length};
}
// The length matters to whatever shares the row: in "double bus" two buses run from 60 to 110 and
// the barrier at 85 stands between them, so the middle lane can only be slid through.
PieceItem bus(unsigned lanes, float z, float length = 36) {
    return {K::Bus, lanes, z, length};
}
// May cover all three lanes, since a slide gets under it. "duck row" puts two at 90 and 170,
// exactly the 80 metres that two slides need.
PieceItem barrier(unsigned lanes, float z) {
    return {K::Barrier, lanes, z, 2};
}
PieceItem hardBarrier(unsigned lanes, float z) {
    return {K::HardBarrier, lanes, z, 2};
}
// A wall or platform stands 26 metres after its ramp in every layout: 50 goes with 76, and 45 with
// 71. Move both together, or the flight no longer fits the wall.
PieceItem ramp(unsigned lanes, float z) {
    return {K::Ramp, lanes, z, 12};
}
// Takes no lanes because it closes the whole road, so a piece that uses it needs a ramp before it.
PieceItem jumpWall(float z) {
    return {K::JumpWall, kAllLanes, z, 4};
}
PieceItem platform(float z, float length = 30) {
    return {K::Platform, kAllLanes, z, length};
}
PieceItem coins(unsigned lane, float z, float length) {
    return {K::Coins, lane, z, length};
}
// Takes the z of the ramp it belongs to, not of the first coin, so it must change whenever that
// ramp moves. The length stays 0.
PieceItem coinArc(unsigned lane, float rampZ) {
    return {K::CoinArc, lane, rampZ, 0};
}
// Each piece with gaps also has a savePoint() at a smaller z than its first gap, so the rider has
// met it before there is a hole to fall into.
PieceItem gap(unsigned lanes, float z, float length = 26) {
    return {K::Gap, lanes, z, length};
}
PieceItem savePoint(float z) {
    return {K::SavePoint, kAllLanes, z, 2};
}
// The truck comes towards the rider, so `from` is larger than `to`: truck(kMiddle, 210, 60) gives
// z 210, length 14 and to 60.
PieceItem truck(unsigned lane, float from, float to) {
    return {K::Truck, lane, from, 14, to};
}
PieceItem hump(float z, float length = 100) {
    return {K::Hump, kAllLanes, z, length};
}
// Here the lane bit holds the side the hopper starts from, not the lanes it blocks.
PieceItem hopper(float z, bool fromRight) {
    return {K::Hopper, fromRight ? kRight : kLeft, z, 0};
}

// Rules every layout keeps, so each piece is passable at any speed a run reaches with lane
// changes, slides and ramps alone: hazards stand between kPieceClearStart and kPieceClearEnd;
// every row of hazards leaves a lane open; rows that force a change of lane stand 45 or more
// apart (60 or more for a change of two lanes); a ramp stands within the first 60 metres and
// the road after its wall stays clear for the whole flight, which lands up to 190 metres on;
// bars to slide under in one lane stand 80 or more apart, since one slide lasts a second and a
// second slide begun during it ends with the first.
const std::vector<PieceLayout> kOrdinary = {
    {"warm-up", {coins(kMiddle, 30, 200), block(kLeft, 80), block(kRight, 150)}},
    {"slalom",
     {block(kMiddle, 60), block(kLeft | kRight, 120), block(kMiddle, 180), coins(kLeft, 50, 40),
      coins(kMiddle, 110, 30), coins(kRight, 170, 40)}},
    {"duck row", {barrier(kAllLanes, 90), barrier(kAllLanes, 170), coins(kMiddle, 40, 180)}},
    {"bus lane", {bus(kMiddle, 70), bus(kLeft, 150), coins(kRight, 40, 180)}},
    {"ramp wall", {ramp(kMiddle, 50), jumpWall(76), coinArc(kMiddle, 50)}},
    {"twin ramps",
     {ramp(kLeft | kRight, 45), jumpWall(71), coinArc(kLeft, 45), coinArc(kRight, 45)}},
    {"left gap",
     {savePoint(40), gap(kLeft, 70), block(kRight, 130), gap(kMiddle, 175), coins(kMiddle, 60, 60),
      coins(kLeft, 150, 60)}},
    {"oncoming truck", {truck(kMiddle, 210, 60), block(kLeft, 120), coins(kRight, 40, 170)}},
    {"zigzag",
     {block(kMiddle | kRight, 70), block(kLeft | kRight, 130), block(kLeft | kMiddle, 190),
      coins(kLeft, 40, 40), coins(kMiddle, 100, 40), coins(kRight, 160, 50)}},
    {"duck or swerve",
     {hardBarrier(kLeft | kMiddle, 80), block(kRight, 80), block(kLeft | kMiddle, 160),
      coins(kMiddle, 40, 30), coins(kRight, 120, 80)}},
    {"platform hop", {ramp(kLeft, 50), platform(76, 40), coinArc(kLeft, 50)}},
    {"hump", {hump(55), coins(kMiddle, 80, 60), block(kLeft, 200), block(kRight, 200)}},
    {"crates",
     {block(kLeft | kRight, 60), block(kMiddle, 130), barrier(kLeft | kRight, 130),
      block(kLeft | kMiddle, 200), coins(kMiddle, 40, 60), coins(kRight, 150, 60)}},
    {"barrier gauntlet",
     {barrier(kAllLanes, 55), block(kLeft | kRight, 105), barrier(kAllLanes, 160),
      coins(kMiddle, 40, 180)}},
    {"hoppers",
     {hopper(80, false), block(kMiddle, 110), hopper(150, true), coins(kLeft, 50, 60),
      coins(kRight, 130, 80)}},
    {"double bus",
     {bus(kLeft, 60, 50), bus(kRight, 60, 50), barrier(kMiddle, 85), coins(kMiddle, 40, 90)}},
    {"middle gap",
     {savePoint(40), gap(kMiddle, 60, 35), gap(kLeft | kRight, 140, 30), block(kMiddle, 208),
      coins(kLeft, 50, 50), coins(kMiddle, 120, 60)}},
    {"platform right", {ramp(kRight, 50), platform(76), coinArc(kRight, 50)}},
    {"side street",
     {block(kLeft | kMiddle, 70, 20), block(kMiddle | kRight, 140, 20),
      block(kLeft | kMiddle, 210, 6), coins(kRight, 40, 40), coins(kLeft, 110, 40)}},
    {"truck and duck",
     {truck(kLeft, 215, 80), barrier(kMiddle | kRight, 100), barrier(kMiddle | kRight, 190),
      coins(kMiddle, 40, 180)}},
    {"coin alley",
     {coins(kLeft, 40, 170), coins(kMiddle, 40, 130), coins(kRight, 40, 170), block(kMiddle, 200)}},
    {"tight squeeze",
     {block(kLeft | kRight, 60, 70), barrier(kMiddle, 95), block(kMiddle, 190),
      coins(kMiddle, 40, 110)}},
    {"long jump",
     {ramp(kAllLanes, 45), jumpWall(71), coinArc(kLeft, 45), coinArc(kMiddle, 45),
      coinArc(kRight, 45)}},
    {"gap run",
     {savePoint(35), gap(kLeft | kRight, 60, 30), block(kMiddle, 140), gap(kMiddle, 188, 26),
      coins(kMiddle, 50, 60), coins(kLeft, 160, 50)}},
    {"bus wall", {bus(kLeft | kMiddle, 90), hardBarrier(kRight, 160), coins(kRight, 40, 170)}},
    {"chicane",
     {block(kLeft, 50), block(kMiddle, 95), block(kRight, 140), block(kMiddle, 185),
      coins(kRight, 60, 50), coins(kMiddle, 130, 30), coins(kLeft, 170, 40)}},
    {"mixed row",
     {barrier(kLeft, 70), block(kMiddle | kRight, 70), block(kLeft, 150),
      barrier(kMiddle | kRight, 150), block(kMiddle | kRight, 212, 4), coins(kLeft, 40, 40),
      coins(kMiddle, 110, 60)}},
    {"two trucks",
     {truck(kLeft, 215, 60), truck(kRight, 215, 60), barrier(kMiddle, 130),
      coins(kMiddle, 40, 170)}},
    {"hump and duck", {hump(50), barrier(kAllLanes, 190), coins(kMiddle, 60, 80)}},
    {"left kicker", {ramp(kLeft, 45), jumpWall(71), coinArc(kLeft, 45)}},
    {"hoppers and gap",
     {savePoint(35), gap(kMiddle, 70, 30), hopper(120, true), block(kLeft, 160),
      block(kRight, 205, 6), coins(kLeft, 60, 60), coins(kMiddle, 150, 50)}},
    {"finale",
     {block(kMiddle, 50), barrier(kLeft | kRight, 50), block(kLeft | kRight, 110),
      block(kMiddle, 170), barrier(kLeft | kRight, 170), coins(kMiddle, 80, 60)}},
};

// With no hazards, these rows need none of the spacing rules. In road c the first row ends at 30 +
// 90 = 120 and the next begins at 130, which leaves ten metres to change lane.
const std::vector<PieceLayout> kBooster = {
    {"booster road a", {coins(kMiddle, 30, 200)}},
    {"booster road b", {coins(kLeft, 30, 200), coins(kRight, 30, 200)}},
    {"booster road c", {coins(kMiddle, 30, 90), coins(kLeft, 130, 100)}},
};

}  // namespace

// The tables are built during static initialisation, so another file's static initialiser must not
// call this. The reference stays valid while the program runs.
const std::vector<PieceLayout>& ordinaryPieces() {
    return kOrdinary;
}
const std::vector<PieceLayout>& boosterPieces() {
    return kBooster;
}

}  // namespace lr
