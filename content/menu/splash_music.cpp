/*
 * Starts the menu loop from a routine that first waits one frame, then applies the saved sound
 * setting.
 */
#include "content/menu/splash_music.h"

#include "content/menu/menu_music.h"
#include "game/saved_keys.h"
#include "platform/core/engine.h"
#include "platform/store/store_system.h"
#include "presentation/bg_sound_manager.h"

namespace lr {

void SplashMusic::start() {
    startRoutine("playAfterFirstFrame", playAfterFirstFrame());
}

Routine SplashMusic::playAfterFirstFrame() {
    co_await NextFrame{};
    BGSoundManager& music = BGSoundManager::Instance(engine());
    music.PlayLoop(menuMusic());
    auto* stored = engine().system<StoreSystem>();
    // Only a stored 1 mutes; a missing store or key leaves the music on.
    music.SetMute(stored && stored->store().getInt(SavedKeys::SoundMutedKey, 0) == 1);
}

}  // namespace lr
