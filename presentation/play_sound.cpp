#include "presentation/play_sound.h"

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/store/store_system.h"
#include "presentation/sound_manager.h"
#include "runner/saved_keys.h"

namespace lr {

void PlaySound::onEnable() {
    SoundManager::AddVolumeListener(this, [this](float) { ApplyStoredMute(); });
    SoundManager::AddMuteListener(this, [this](bool) { ApplyStoredMute(); });
}

void PlaySound::onDisable() {
    SoundManager::RemoveVolumeListener(this);
    SoundManager::RemoveMuteListener(this);
}

AudioSource* PlaySound::source() const {
    return gameObject().getComponent<AudioSource>();
}

void PlaySound::PlayOnce(const ClipHandle& clip) {
    startRoutine("PlayOnce", playOnce(clip));
}

Routine PlaySound::playOnce(ClipHandle clip) {
    isPlayingClip = true;
    if (AudioSource* s = source()) s->playOneShot(clip);
    co_await WaitForSeconds{clip ? clip->length() : 0.0};
    isPlayingClip = false;
}

void PlaySound::ApplyStoredMute() {
    if (AudioListener* listener = gameObject().getComponent<AudioListener>()) {
        listener->setEnabled(progressStore(engine()).getInt(SavedKeys::SoundMutedKey, 0) == 0);
    }
}

}  // namespace lr
