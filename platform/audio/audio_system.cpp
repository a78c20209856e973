#include "platform/audio/audio_system.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/audio/sdl_mixer_backend.h"
#include "platform/core/engine.h"

namespace lr {

AudioOpening AudioSystem::openDevice(AudioDevice device) {
    AudioOpening opened;
    if (device != AudioDevice::Sdl) return opened;
    std::string error;
    if (auto sdl = SdlMixerBackend::open(error)) {
        opened.logLine = "Sound: " + sdl->describe();
        opened.backend = std::move(sdl);
    } else {
        opened.logLine = "Sound: " + error + "; playing silently on the null backend";
    }
    return opened;
}

AudioSystem::AudioSystem(Engine& engine, AudioDevice device)
    : AudioSystem(engine, openDevice(device)) {}

AudioSystem::AudioSystem(Engine& engine, AudioOpening opened) : engine_(engine) {
    std::promise<AudioOpening> done;
    done.set_value(std::move(opened));
    opening_ = done.get_future();
    settle();
}

AudioSystem::AudioSystem(Engine& engine, std::future<AudioOpening> opening)
    : engine_(engine), opening_(std::move(opening)) {}

void AudioSystem::settle() {
    if (!opening_.valid()) return;
    AudioOpening opened = opening_.get();
    if (!opened.logLine.empty()) engine_.log().write(opened.logLine);
    backend_ = opened.backend ? std::move(opened.backend) : std::make_unique<NullAudioBackend>();
}

AudioSystem::~AudioSystem() = default;

NullAudioBackend* AudioSystem::nullBackend() {
    settle();
    return dynamic_cast<NullAudioBackend*>(backend_.get());
}

bool AudioSystem::audible() const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [](const AudioListener* l) { return l->isActiveAndEnabled(); });
}

void AudioSystem::setBusVolume(AudioBus bus, float level) {
    busVolumes_[static_cast<std::size_t>(bus)] =
        std::isfinite(level) ? std::clamp(level, 0.0f, 1.0f) : 1.0f;
    for (AudioSource* s : sources_) s->applyGain();
}

void AudioSystem::beginFrame() {
    settle();
    const bool paused = engine_.time().paused;
    if (paused != devicePaused_) {
        devicePaused_ = paused;
        backend_->setDevicePaused(paused);
    }
    const double elapsed = paused ? 0.0 : engine_.time().unscaledDeltaTime;
    if (elapsed <= 0) return;
    for (AudioSource* s : sources_) s->advance(elapsed);
}

void AudioSystem::endFrame() {
    listenersChanged();
    backend().update();
}

void AudioSystem::listenersChanged() {
    const bool now = audible();
    if (now == wasAudible_) return;
    wasAudible_ = now;
    for (AudioSource* s : sources_) s->applyGain();
}

void AudioSystem::addSource(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) {
        sources_.push_back(&source);
    }
}

void AudioSystem::removeSource(AudioSource& source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), &source), sources_.end());
}

void AudioSystem::addListener(AudioListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) {
        listeners_.push_back(&listener);
    }
    listenersChanged();
}

void AudioSystem::removeListener(AudioListener& listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &listener),
                     listeners_.end());
    listenersChanged();
}

void AudioSystem::soundStarted() {
    if (!listeners_.empty() || warnedNoListener_) return;
    warnedNoListener_ = true;
    engine_.log().write(
        "Sound plays but the scene has no AudioListener, so nothing is heard; add one to the "
        "main camera");
}

}  // namespace lr
