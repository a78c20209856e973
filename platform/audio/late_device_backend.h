#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace lr {

/// Stands in for a sound device still being opened, so the game need not wait for it: what
/// starts meanwhile is kept, and when the device arrives, every voice still live starts on it
/// from its beginning (a splash's music comes in a few tens of milliseconds late) with its
/// gain and pause; from then on every call goes through to the device. Ids handed out before
/// the arrival stay valid for their voices after it.
class LateDeviceBackend : public AudioBackend {
public:
    /// Room for the voices a scene starts before the device arrives; more are kept too.
    LateDeviceBackend();

    std::string_view name() const override;
    VoiceId start(const ClipHandle& clip, float gain, bool loop) override;
    void setGain(VoiceId voice, float gain) override;
    void setPaused(VoiceId voice, bool paused) override;
    void stop(VoiceId voice) override;
    void setDevicePaused(bool paused) override;
    void update() override;

    /// The device is here: the live voices start on it. Once only; `device` must not be null.
    void arrive(std::unique_ptr<AudioBackend> device);
    /// The device, once it has arrived; null before.
    AudioBackend* device() { return device_.get(); }

private:
    // Ids handed out before the arrival carry this bit; a device's own ids count up from 1
    // and never reach it.
    static constexpr VoiceId kEarlyBit = VoiceId{1} << 31;

    struct EarlyVoice {
        ClipHandle clip;
        float gain = 1.0f;
        bool loop = false;
        bool paused = false;
        bool live = true;
        VoiceId onDevice = 0;  ///< its id on the device once it arrived; 0 before or if it failed
    };
    /// The early voice `voice` names, or null for a device id or one never handed out.
    EarlyVoice* early(VoiceId voice);
    /// The id to give the device for `voice`: an early voice's device id, else `voice` itself.
    VoiceId onDevice(VoiceId voice);

    std::unique_ptr<AudioBackend> device_;
    std::vector<EarlyVoice> early_;
    bool devicePaused_ = false;
};

}  // namespace lr
