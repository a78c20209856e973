/*
 * Declares the component for the looping background music, reached through a static accessor that
 * takes the engine rather than by a scene lookup.
 */
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace lr {

class AudioSource;
class Engine;

/// The background music: one looping source that survives scene loads.
class BGSoundManager : public Component {
public:
    static BGSoundManager& Instance(Engine& engine);

    void awake() override;
    void onDestroy() override;
    std::string typeName() const override { return "BGSoundManager"; }

    void PlayLoop(const ClipHandle& clip);
    void Stop();
    void SetVolume(float percent);
    bool IsMuted() const;
    void SetMute(bool mute);
    AudioSource& source() const;

private:
    // Inline, so all translation units share one pointer; null until set.
    static inline BGSoundManager* instance_ = nullptr;
};

}  // namespace lr
