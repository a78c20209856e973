/*
 * Connects the sources and listeners of a scene to one backend, which is opened at construction or
 * taken over later from a future. beginFrame() picks up a finished device, forwards pause changes
 * and advances the sources by real time; endFrame() rechecks whether a listener is live and lets
 * the backend tidy up. Sources and listeners are held as plain pointers, so they must remove
 * themselves before they die. Bus levels and audibility reach the voices only through applyGain(),
 * which is why each change runs over the sources.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/late_device_backend.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/audio/sdl_mixer_backend.h"
#include "platform/core/engine.h"

namespace lr {

// Touches no engine state: the message travels in the result and adopt() logs it. An empty backend
// there means silence, for which adopt() supplies the null backend.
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
    adopt(std::move(opened));
}

AudioSystem::AudioSystem(Engine& engine, std::future<AudioOpening> opening)
    : engine_(engine), opening_(std::move(opening)) {
    auto late = std::make_unique<LateDeviceBackend>();
    // backend_ owns the object; this plain pointer is taken before the move so that adopt() can
    // hand over the device.
    late_ = late.get();
    backend_ = std::move(late);
}

void AudioSystem::adopt(AudioOpening opened) {
    if (!opened.logLine.empty()) engine_.log().write(opened.logLine);
    std::unique_ptr<AudioBackend> device =
        opened.backend ? std::move(opened.backend) : std::make_unique<NullAudioBackend>();
    // The wrapper stays in backend_ and receives the device, so the object behind backend() is not
    // replaced.
    if (late_) {
        late_->arrive(std::move(device));
    } else {
        backend_ = std::move(device);
    }
}

void AudioSystem::takeDeviceIfOpen() {
    // The zero wait only polls, so a slow device never holds up a frame. get() leaves the future
    // invalid, which makes this a one-time step.
    if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        adopt(opening_.get());
}

AudioSystem::~AudioSystem() = default;

NullAudioBackend* AudioSystem::nullBackend() {
    AudioBackend* device = late_ ? late_->device() : backend_.get();
    return dynamic_cast<NullAudioBackend*>(device);
}

bool AudioSystem::audible() const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [](const AudioListener* l) { return l->isActiveAndEnabled(); });
}

void AudioSystem::setBusVolume(AudioBus bus, float level) {
    // A level of 1.5 is stored as 1, and a non-finite one also becomes 1.
    busVolumes_[static_cast<std::size_t>(bus)] =
        std::isfinite(level) ? std::clamp(level, 0.0f, 1.0f) : 1.0f;
    for (AudioSource* s : sources_) s->applyGain();
}

void AudioSystem::beginFrame() {
    takeDeviceIfOpen();
    const bool paused = engine_.time().paused;
    if (paused != devicePaused_) {
        devicePaused_ = paused;
        backend_->setDevicePaused(paused);
    }
    // Unscaled time keeps sounds running at time scale 0, while an engine pause stops their clocks
    // together with the device.
    const double elapsed = paused ? 0.0 : engine_.time().unscaledDeltaTime;
    if (elapsed <= 0) return;
    for (AudioSource* s : sources_) s->advance(elapsed);
}

void AudioSystem::endFrame() {
    // Catches changes that came without a callback to this system.
    listenersChanged();
    backend_->update();
}

void AudioSystem::listenersChanged() {
    const bool now = audible();
    if (now == wasAudible_) return;
    wasAudible_ = now;
    for (AudioSource* s : sources_) s->applyGain();
}

void AudioSystem::addSource(AudioSource& source) {
    // A source listed twice would be advanced twice a frame and end in half its time.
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
    // Runs after the erase, so the leaving listener no longer counts as audible.
    listenersChanged();
}

void AudioSystem::soundStarted() {
    // A disabled listener still counts as present here, so deliberate silence is not reported.
    if (!listeners_.empty() || warnedNoListener_) return;
    warnedNoListener_ = true;
    engine_.log().write(
        "Sound plays but the scene has no AudioListener, so nothing is heard; add one to the "
        "main camera");
}

}  // namespace lr
