#pragma once

#include <utility>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace lr {

/// The backend with no device: it records what plays, at what gain, paused or not, so tests
/// can check what a player would hear. How long things play is kept by the sources on the
/// engine's clock, exactly as with the device.
class NullAudioBackend : public AudioBackend {
public:
    struct Voice {
        ClipHandle clip;
        float gain = 1.0f;
        bool loop = false;
        bool paused = false;
    };

    using VoiceList = std::vector<std::pair<VoiceId, Voice>>;

    /// Room for the voices a busy scene plays at once, so starting one allocates nothing.
    NullAudioBackend() { voices_.reserve(64); }

    std::string_view name() const override { return "null"; }
    VoiceId start(const ClipHandle& clip, float gain, bool loop) override;
    void setGain(VoiceId voice, float gain) override;
    void setPaused(VoiceId voice, bool paused) override;
    void stop(VoiceId voice) override;
    void setDevicePaused(bool paused) override { devicePaused_ = paused; }

    /// The live voices, oldest first.
    const VoiceList& voices() const { return voices_; }
    /// Voices a listener would hear now: not paused, gain above 0, device running.
    int audibleVoices() const;
    /// Voices of the named clip that are live (paused or not).
    int voicesOf(std::string_view clipName) const;
    int startedCount() const { return started_; }
    bool devicePaused() const { return devicePaused_; }

private:
    Voice* find(VoiceId voice);

    VoiceList voices_;
    VoiceId next_ = 1;
    int started_ = 0;
    bool devicePaused_ = false;
};

}  // namespace lr
