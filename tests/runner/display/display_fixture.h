#pragma once

#include "tests/runner/player/run_fixture.h"

namespace lr::test {

/// The small run of RunTest with the display's panels in place: the save-me offer and the
/// result page inside "GameOver", the pause button, and a rider that has passed its start.
class DisplayTest : public RunTest {
protected:
    DisplayTest();

    /// Crashes the rider and lets the display see it (one frame).
    void crash();
    /// Frames of the virtual clock while the game is frozen: unscaled time goes on.
    void realSeconds(double seconds) { engine.runFor(seconds); }
    int storedCoins();
    void takeCoins(int n);

    Player* rider = nullptr;
};

}  // namespace lr::test
