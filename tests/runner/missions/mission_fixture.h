#pragma once

#include <string>
#include <string_view>

#include "tests/runner/player/run_fixture.h"

namespace lr {
class Lettergenerator;
class Missionselection;
class Missiontarget;
}  // namespace lr

namespace lr::test {

/// The small run of RunTest with the mission parts in place: the slots, the mission panels,
/// one letter pick-up with a picture for every capital letter, and a word display for each of
/// the two words ("WordbdKOVAL", "WordbdHELLO", a child "Char" + letter per letter).
class MissionTest : public RunTest {
protected:
    MissionTest();

    /// Stores slot `n` as a mission of `type` with `target`.
    void storeSlot(int n, int type, std::string_view target);
    /// Adds the mission objects (they start with the next frame); without `withFlow`, only
    /// the letter pick-up and the word displays.
    void addMissions(bool withFlow = true);
    /// Spawns the rider and runs until it is past its start and the first panel is gone.
    void startRun();
    /// Unscaled seconds of the virtual clock: the panels run at a crawl of game time.
    void realSeconds(double seconds) { engine.runFor(seconds); }
    int storedCoins();
    /// Moves the letter pick-up onto the rider, and back away after one frame.
    void touchLetter();

    void addFlow();
    void addLetters();

    Missionselection* slots = nullptr;
    Missiontarget* missions = nullptr;
    Lettergenerator* letters = nullptr;
    GameObject* letterPickup = nullptr;
    Player* rider = nullptr;
};

}  // namespace lr::test
