/*
 * Keeps one looping music player alive across scene loads. Callers reach it through Instance(),
 * and the playback and volume calls pass through to the AudioSource on the same object, which
 * awake() adds if it is absent.
 */
#include "presentation/bg_sound_manager.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"

namespace lr {

BGSoundManager& BGSoundManager::Instance(Engine& engine) {
    if (instance_) return *instance_;
    // Covers a component that exists but has not registered itself in awake() yet, so no second
    // one is made.
    if (BGSoundManager* found = engine.findObjectOfType<BGSoundManager>()) return *found;
    return engine.createObject("BGSoundManager").addComponent<BGSoundManager>();
}

void BGSoundManager::awake() {
    instance_ = this;
    if (!gameObject().getComponent<AudioSource>()) gameObject().addComponent<AudioSource>();
    // The player sets the music's level apart from the effects'.
    source().setBus(AudioBus::Music);
    engine().dontDestroyOnLoad(gameObject());
}

void BGSoundManager::onDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

// Dereferences without a check, so awake() must have run and the AudioSource must stay on the
// object.
AudioSource& BGSoundManager::source() const {
    return *gameObject().getComponent<AudioSource>();
}

void BGSoundManager::PlayLoop(const ClipHandle& clip) {
    AudioSource& s = source();
    if (s.isPlaying()) s.stop();
    s.setClip(clip);
    s.setLoop(true);
    s.play();
}

void BGSoundManager::Stop() {
    if (source().isPlaying()) source().stop();
}

void BGSoundManager::SetVolume(float percent) {
    // Percent to a factor: 75 becomes 0.75. Nothing is clamped here.
    source().setVolume(percent * 0.01f);
}
bool BGSoundManager::IsMuted() const {
    return source().mute();
}
void BGSoundManager::SetMute(bool mute) {
    source().setMute(mute);
}

}  // namespace lr
