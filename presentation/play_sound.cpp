#include "presentation/play_sound.h"

#include "game/saved_keys.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/store/store_system.h"
#include "presentation/sound_manager.h"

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

// The source is busy for the clip's length in game time. A deadline checked each frame
// rather than a timed routine: effects play all through a run, and a routine's frame would be
// a heap allocation each time.
void PlaySound::PlayOnce(const ClipHandle& clip) {
    isPlayingClip = true;
    busyUntil_ = time().time + (clip ? clip->length() : 0.0);
    if (AudioSource* s = source()) s->playOneShot(clip);
}

void PlaySound::update() {
    if (isPlayingClip && time().time >= busyUntil_) isPlayingClip = false;
}

void PlaySound::ApplyStoredMute() {
    if (AudioListener* listener = gameObject().getComponent<AudioListener>()) {
        listener->setEnabled(progressStore(engine()).getInt(SavedKeys::SoundMutedKey, 0) == 0);
    }
}

}  // namespace lr
