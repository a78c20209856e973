/*
 * Hangs the save-me and result panels under the game-over object, wires them to the display, then
 * spawns the rider and skips the intro, so tests begin past the start.
 */
#include "tests/runner/display/display_fixture.h"

#include "game/saved_keys.h"
#include "platform/store/store_system.h"
#include "runner/leveltarget.h"
#include "runner/player.h"

namespace lr::test {
namespace {
GameObject& part(Engine& engine, GameObject& parent, const char* name) {
    GameObject& o = engine.createObject(name);
    o.transform().setParent(&parent.transform(), false);
    return o;
}
}  // namespace

DisplayTest::DisplayTest() {
    GameObject& over = *gameOver;
    // Savemeobj has to be set before Timetext, and Tryagainobj before Board and Replay, because
    // each is dereferenced as the parent of what follows.
    hud->Savemeobj = part(engine, over, "Savemeobj");
    hud->Timetext = part(engine, *hud->Savemeobj, "Timetext");
    hud->Bgsprite = part(engine, over, "Bgsprite");
    hud->Tryagainobj = part(engine, over, "Tryagainobj");
    hud->Bgsprite1 = part(engine, over, "Bgsprite1");
    hud->Board = part(engine, *hud->Tryagainobj, "Board");
    hud->Replay = part(engine, *hud->Tryagainobj, "Replay");
    hud->Pausebutton = part(engine, over, "Pausebutton");
    rider = &spawnRider();
    skipIntro();
}

void DisplayTest::crash() {
    rider->Crash();
    frames(1);
}

int DisplayTest::storedCoins() {
    // With nothing stored under the key, the count reads as 0.
    return store().getInt(SavedKeys::CoinsKey, 0);
}

// Raises the run's count directly, without coin objects, so showCoins() has to be called by hand.
void DisplayTest::takeCoins(int n) {
    hud->Coinscount += n;
    hud->showCoins();
}

}  // namespace lr::test
