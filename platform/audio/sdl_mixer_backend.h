#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.h"

struct Mix_Chunk;

namespace lr {

/// The sound device through SDL_mixer. Every clip becomes one mixer chunk, converted once to
/// the device's format and kept while the clip lives; each voice takes a mixer channel, and
/// the channel count grows when all are busy.
class SdlMixerBackend : public AudioBackend {
public:
    /// Opens the device. Returns null, with the reason in `error`, when there is none (no
    /// sound card, or SDL's audio cannot start).
    static std::unique_ptr<SdlMixerBackend> open(std::string& error);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    std::string_view name() const override { return "sdl_mixer"; }
    VoiceId start(const ClipHandle& clip, float gain, bool loop) override;
    void setGain(VoiceId voice, float gain) override;
    void setPaused(VoiceId voice, bool paused) override;
    void stop(VoiceId voice) override;
    void setDevicePaused(bool paused) override;
    void update() override;

    /// What the device opened with, for the log.
    std::string describe() const;

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        std::vector<unsigned char> pcm;  ///< the chunk points into this; it must outlive it
        std::unique_ptr<Mix_Chunk, ChunkFree> chunk;
    };
    /// SDL's audio subsystem and the mixer device, closed in the reverse order of opening.
    class Device;

    SdlMixerBackend() = default;
    Mix_Chunk* chunkFor(const ClipHandle& clip);
    int channelOf(VoiceId voice) const;

    std::unique_ptr<Device> device_;
    std::unordered_map<const AudioClip*, Converted> chunks_;
    std::vector<VoiceId> channelVoices_;  ///< which voice each mixer channel plays; 0 free
    VoiceId next_ = 1;
    int frequency_ = 0;
    unsigned short format_ = 0;
    int channels_ = 0;
};

}  // namespace lr
