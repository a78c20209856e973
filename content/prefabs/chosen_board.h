#pragma once

namespace lr {

class Engine;
struct RiderLook;

/// Puts the board the store chose (`RunChoice::board`, 1 to 10) under a rider look in place
/// of the look's own: the store's model of that board goes on the look's board (so it rolls
/// and tilts with it), and Enableboards shows it and hides the look's own deck. For every
/// rider that rides in a run, a course or a race; the menu's riders keep their own boards.
void rideChosenBoard(Engine& engine, const RiderLook& look);

}  // namespace lr
