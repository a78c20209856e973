/*
 * Records voices while no device is present and replays them on the device once arrive hands it
 * over. Before that, calls change entries of early_; after it, they are forwarded, with early ids
 * translated through onDevice. Entries are never removed, because an early id is its entry's
 * index.
 */
#include "platform/audio/late_device_backend.h"

namespace lr {

LateDeviceBackend::LateDeviceBackend() {
    early_.reserve(16);
}

std::string_view LateDeviceBackend::name() const {
    return device_ ? device_->name() : std::string_view("waiting for the device");
}

LateDeviceBackend::EarlyVoice* LateDeviceBackend::early(VoiceId voice) {
    if ((voice & kEarlyBit) == 0) return nullptr;
    const VoiceId index = voice & ~kEarlyBit;
    return index < early_.size() ? &early_[index] : nullptr;
}

// Gives 0 for an early voice that was stopped before the arrival or that the device refused, and
// callers then skip the device.
VoiceId LateDeviceBackend::onDevice(VoiceId voice) {
    const EarlyVoice* e = early(voice);
    return e ? e->onDevice : voice;
}

VoiceId LateDeviceBackend::start(const ClipHandle& clip, float gain, bool loop) {
    if (device_) return device_->start(clip, gain, loop);
    if (!clip) return 0;
    early_.push_back({clip, gain, loop});
    // The third early voice, index 2, gets 0x80000002; the high bit keeps it apart from device ids
    // and from 0, the failure value.
    return kEarlyBit | static_cast<VoiceId>(early_.size() - 1);
}

void LateDeviceBackend::setGain(VoiceId voice, float gain) {
    if (device_) {
        if (const VoiceId id = onDevice(voice)) device_->setGain(id, gain);
    } else if (EarlyVoice* e = early(voice)) {
        e->gain = gain;
    }
}

void LateDeviceBackend::setPaused(VoiceId voice, bool paused) {
    if (device_) {
        if (const VoiceId id = onDevice(voice)) device_->setPaused(id, paused);
    } else if (EarlyVoice* e = early(voice)) {
        e->paused = paused;
    }
}

void LateDeviceBackend::stop(VoiceId voice) {
    if (device_) {
        if (const VoiceId id = onDevice(voice)) device_->stop(id);
    } else if (EarlyVoice* e = early(voice)) {
        e->live = false;
    }
}

void LateDeviceBackend::setDevicePaused(bool paused) {
    devicePaused_ = paused;
    if (device_) device_->setDevicePaused(paused);
}

void LateDeviceBackend::update() {
    if (device_) device_->update();
}

void LateDeviceBackend::arrive(std::unique_ptr<AudioBackend> device) {
    if (device_ || !device) return;
    device_ = std::move(device);
    // Comes before the voices start, so none of them sounds on a device that should be paused.
    if (devicePaused_) device_->setDevicePaused(true);
    for (EarlyVoice& e : early_) {
        if (!e.live) continue;
        e.onDevice = device_->start(e.clip, e.gain, e.loop);
        if (e.onDevice && e.paused) device_->setPaused(e.onDevice, true);
        // The device plays its own copy from here; the clip is not needed twice.
        e.clip.reset();
    }
}

}  // namespace lr
