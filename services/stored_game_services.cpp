/*
 * Records achievements as integers in the progress store, with unlocking and asking both going
 * through keyFor() so that they agree on the key. For example, "jump_over_ten" is kept under
 * "Achievement_jump_over_ten".
 */
#include "services/stored_game_services.h"

#include "platform/core/engine.h"
#include "platform/store/store_system.h"

namespace lr {

std::string StoredGameServices::keyFor(std::string_view id) {
    std::string key(kKeyPrefix);
    key += id;
    return key;
}

void StoredGameServices::unlockAchievement(std::string_view id) {
    if (id.empty()) {
        engine_.log().write(
            "GameServices: unlockAchievement with an empty id ignored; pass a GSConfig "
            "identifier");
        return;
    }
    const std::string key = keyFor(id);
    KeyValueStore& store = progressStore(engine_);
    // The slope sensor asks again for every obstacle after the tenth; one durable write is
    // enough.
    if (store.getInt(key) == 1) return;
    store.setInt(key, 1);
    engine_.log().write("GameServices: achievement " + std::string(id) + " unlocked");
}

// The empty id is answered before the store is asked, in line with unlockAchievement(), which
// writes nothing for it.
bool StoredGameServices::isUnlocked(std::string_view id) const {
    return !id.empty() && progressStore(engine_).getInt(keyFor(id)) == 1;
}

}  // namespace lr
