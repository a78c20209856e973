#pragma once

#include <cstdint>
#include <string_view>

#include "platform/audio/audio_clip.h"

namespace lr {

/// A playing sound as the backend knows it; 0 means none.
using VoiceId = std::uint32_t;

/// Where sound goes: the SDL_mixer device, or nowhere (the null backend). Sources keep the
/// time of what they play themselves, on the engine's clock, and tell the backend when a voice
/// starts, changes or ends, so both backends see the same story.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual std::string_view name() const = 0;
    /// Starts `clip` from its beginning, once or looping. `gain` is 0..1; more plays at full
    /// level, since the device cannot amplify. Returns 0 when nothing could start.
    virtual VoiceId start(const ClipHandle& clip, float gain, bool loop) = 0;
    virtual void setGain(VoiceId voice, float gain) = 0;
    virtual void setPaused(VoiceId voice, bool paused) = 0;
    /// Ends a voice. Unknown or ended voices are ignored.
    virtual void stop(VoiceId voice) = 0;
    /// Holds or releases everything at once (the window lost or regained focus).
    virtual void setDevicePaused(bool paused) = 0;
    /// Once a frame: let go of what nothing plays any more.
    virtual void update() {}
};

}  // namespace lr
