/*
 * Keeps one looping AudioSource behind a static pointer that awake sets and onDestroy clears. The
 * paused flag decides whether the next PlayLoop resumes or starts afresh.
 */
#include "presentation/loop_sound_manager.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"

namespace lr {

LoopSoundManager& LoopSoundManager::Instance(Engine& engine) {
    if (instance_) return *instance_;
    // Covers a manager that exists but has not yet set the pointer in awake.
    if (LoopSoundManager* found = engine.findObjectOfType<LoopSoundManager>()) return *found;
    return engine.createObject("LoopSoundManager").addComponent<LoopSoundManager>();
}

void LoopSoundManager::awake() {
    instance_ = this;
    if (!gameObject().getComponent<AudioSource>()) gameObject().addComponent<AudioSource>();
    source().setLoop(true);
}

void LoopSoundManager::onDestroy() {
    // A manager that has been replaced must not clear its successor's pointer.
    if (instance_ == this) instance_ = nullptr;
}

AudioSource& LoopSoundManager::source() const {
    return *gameObject().getComponent<AudioSource>();
}

void LoopSoundManager::PlayLoop(const ClipHandle& clip) {
    AudioSource& s = source();
    if (paused && s.clip()) {
        paused = false;
        s.unPause();
        return;
    }
    if (s.isPlaying()) s.stop();
    if (!clip) return;
    s.setClip(clip);
    s.play();
}

void LoopSoundManager::Pause() {
    AudioSource& s = source();
    // A silent source leaves the flag unset, so the next PlayLoop starts its clip.
    if (!s.isPlaying()) return;
    paused = true;
    s.pause();
}

void LoopSoundManager::SetVolume(float percent) {
    source().setVolume(percent / 100.0f);
}

}  // namespace lr
