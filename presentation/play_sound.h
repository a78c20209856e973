#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace lr {

class AudioSource;

/// One pooled source of the SoundManager.
class PlaySound : public Component {
public:
    bool isPlayingClip = false;

    void onEnable() override;
    void onDisable() override;
    std::string typeName() const override { return "PlaySound"; }

    AudioSource* source() const;
    /// Plays the clip once over whatever plays here; busy for the clip's length.
    void PlayOnce(const ClipHandle& clip);
    /// Enables this object's audio listener exactly when the stored mute choice is off.
    void ApplyStoredMute();

    void update() override;

private:
    double busyUntil_ = 0;  ///< game time
};

}  // namespace lr
