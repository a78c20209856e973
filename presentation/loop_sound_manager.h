#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace lr {

class AudioSource;
class Engine;

/// The scene's one looping effect (the rider's rolling sound), with pause and resume.
class LoopSoundManager : public Component {
public:
    static LoopSoundManager& Instance(Engine& engine);

    bool paused = false;

    void awake() override;
    void onDestroy() override;
    std::string typeName() const override { return "LoopSoundManager"; }

    /// Resumes a paused loop (whatever clip is given), else starts the clip looping; a missing
    /// clip stops the loop.
    void PlayLoop(const ClipHandle& clip);
    void Pause();
    void SetVolume(float percent);
    AudioSource& source() const;

private:
    static inline LoopSoundManager* instance_ = nullptr;
};

}  // namespace lr
