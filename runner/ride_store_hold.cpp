#include "runner/ride_store_hold.h"

#include "platform/core/engine.h"
#include "platform/store/store_system.h"
#include "runner/player.h"

namespace lr {

void RideStoreHold::update() {
    const Player* rider = Player::Mee;
    // A frozen game (the pause panel) is a safe point; the mission panel's slowed one is not.
    holdWhile(rider && !rider->Iscrashed && !paused_ && engine().timeScale() > 0);
}

void RideStoreHold::onApplicationPause(bool paused) {
    paused_ = paused;
    if (paused) holdWhile(false);
}

void RideStoreHold::onDisable() {
    holdWhile(false);
}

void RideStoreHold::holdWhile(bool riding) {
    StoreSystem* stores = engine().system<StoreSystem>();
    if (!stores) return;
    KeyValueStore& store = stores->store();
    if (riding == store.holding()) return;
    if (riding) {
        store.hold();
    } else {
        store.release();
    }
}

}  // namespace lr
