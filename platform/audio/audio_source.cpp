/*
 * Keeps its own clock for one main clip and a list of one-shots, and mirrors every start, gain
 * change, pause and stop to the backend. advance() decides when a voice ends or wraps, so playback
 * state does not depend on the device reporting back. Gains are worked out afresh from volume,
 * mute, bus and listener state whenever one of them changes. The source registers with the audio
 * system on first use and must leave it on destruction, because the system holds a plain pointer
 * to it.
 */
#include "platform/audio/audio_source.h"

#include <cmath>
#include <string>

#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace lr {

AudioSystem* AudioSource::audio() {
    AudioSystem* system = engine().system<AudioSystem>();
    if (!system && !warnedNoSystem_) {
        warnedNoSystem_ = true;
        log().write("AudioSource on " + gameObject().name() +
                    ": the engine has no AudioSystem, so nothing plays; add one at start-up");
    }
    // Registration happens on whichever call first finds a system, so a source that woke without
    // one can still join when it starts a voice.
    if (system && !registeredWith_) {
        system->addSource(*this);
        registeredWith_ = system;
    }
    return system;
}

void AudioSource::awake() {
    audio();
    if (playOnAwake && clip_) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onDestroy() {
    // Voices end first, since endVoice() reaches the backend through registeredWith_.
    stop();
    if (registeredWith_) registeredWith_->removeSource(*this);
    registeredWith_ = nullptr;
}

void AudioSource::setVolume(float volume) {
    if (!std::isfinite(volume) || volume < 0) {
        log().write("AudioSource on " + gameObject().name() + ": volume " + std::to_string(volume) +
                    " is not a level; keeping " + std::to_string(volume_));
        return;
    }
    volume_ = volume;
    applyGain();
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    applyGain();
}

void AudioSource::setBus(AudioBus bus) {
    bus_ = bus;
    applyGain();
}

float AudioSource::gainOf(const Voice& voice) {
    // Silence is a gain of 0, not a stopped voice, so the position keeps advancing. Otherwise the
    // factors multiply: volume 0.8, scale 0.5 and bus level 0.5 give 0.2.
    if (mute_ || !registeredWith_ || !registeredWith_->audible()) return 0.0f;
    return volume_ * voice.scale * registeredWith_->busVolume(bus_);
}

void AudioSource::applyGain() {
    if (!registeredWith_) return;
    AudioBackend& backend = registeredWith_->backend();
    if (main_) backend.setGain(main_->id, gainOf(*main_));
    for (const Voice& v : oneShots_) backend.setGain(v.id, gainOf(v));
}

void AudioSource::startVoice(Voice& voice, bool loop) {
    AudioSystem* system = audio();
    if (!system) return;
    voice.backendLoops = loop;
    // The id may come back as 0 when nothing could start; the voice is still timed and ends after
    // its length as usual. gainOf() needs the registration that audio() has just ensured.
    voice.id = system->backend().start(voice.clip, gainOf(voice), loop);
    system->soundStarted();
}

void AudioSource::endVoice(Voice& voice) {
    if (registeredWith_ && voice.id) registeredWith_->backend().stop(voice.id);
    voice.id = 0;
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        log().write("AudioSource on " + gameObject().name() +
                    ": cannot play while disabled or inactive");
        return;
    }
    // Resuming needs the same clip. If another was set during the pause, the code below ends the
    // held voice and starts the new clip from 0.
    if (paused_ && main_ && main_->clip == clip_) {
        unPause();
        return;
    }
    if (!clip_ || clip_->empty()) {
        log().write("AudioSource on " + gameObject().name() + ": play() without a clip");
        return;
    }
    if (main_) endVoice(*main_);
    main_ = Voice{clip_, 0.0, 1.0f, 0, false};
    // A pause left standing would make advance() return early and freeze the new clip; lifting it
    // also releases any held one-shots.
    if (paused_) unPause();
    startVoice(*main_, loop_);
}

void AudioSource::playOneShot(ClipHandle clip, float volumeScale) {
    if (!isActiveAndEnabled()) {
        log().write("AudioSource on " + gameObject().name() +
                    ": cannot play a one-shot while disabled or inactive");
        return;
    }
    if (!clip || clip->empty()) {
        log().write("AudioSource on " + gameObject().name() + ": playOneShot() without a clip");
        return;
    }
    if (!std::isfinite(volumeScale) || volumeScale < 0) volumeScale = 1.0f;
    oneShots_.push_back(Voice{std::move(clip), 0.0, volumeScale, 0, false});
    startVoice(oneShots_.back(), false);
    // A one-shot started during a pause is held at once, so it begins with the others on
    // unPause().
    if (paused_ && registeredWith_) registeredWith_->backend().setPaused(oneShots_.back().id, true);
}

void AudioSource::pause() {
    // With nothing to hold, the pause is not recorded, so it cannot catch a sound started later.
    if (paused_ || (!main_ && oneShots_.empty())) return;
    paused_ = true;
    if (!registeredWith_) return;
    if (main_) registeredWith_->backend().setPaused(main_->id, true);
    for (const Voice& v : oneShots_) registeredWith_->backend().setPaused(v.id, true);
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    if (!registeredWith_) return;
    if (main_) registeredWith_->backend().setPaused(main_->id, false);
    for (const Voice& v : oneShots_) registeredWith_->backend().setPaused(v.id, false);
}

void AudioSource::stop() {
    if (main_) endVoice(*main_);
    main_.reset();
    for (Voice& v : oneShots_) endVoice(v);
    oneShots_.clear();
    paused_ = false;
}

bool AudioSource::isPlaying() const {
    return !paused_ && (main_ || !oneShots_.empty());
}

bool AudioSource::advanceVoice(Voice& voice, double seconds, bool loop) {
    const double length = voice.clip->length();
    voice.position += seconds;
    if (voice.position < length) return true;
    if (!loop) {
        // Stopping is needed even at the clip's end: if looping was switched off midway, the
        // backend voice is still a looping one.
        endVoice(voice);
        return false;
    }
    // Keeps the overshoot: in a 2 s clip, 1.9 s plus a 0.3 s frame wraps to 0.2 s. The length is
    // above zero because play() refuses empty clips.
    voice.position = std::fmod(voice.position, length);
    // Looping was switched on after the clip started once: the device voice has ended, so
    // start a looping one in its place.
    if (!voice.backendLoops) {
        endVoice(voice);
        startVoice(voice, true);
    }
    return true;
}

void AudioSource::advance(double seconds) {
    if (paused_) return;
    if (main_ && !advanceVoice(*main_, seconds, loop_)) main_.reset();
    // The predicate does the advancing as well as the test. One-shots pass false, so the source's
    // loop setting never touches them.
    std::erase_if(oneShots_, [&](Voice& v) { return !advanceVoice(v, seconds, false); });
}

}  // namespace lr
