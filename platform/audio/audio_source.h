#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace lr {

class AudioSystem;

/// Which of the player's two volume settings a source answers to.
enum class AudioBus { Effects, Music };

/// Plays clips on its object: one main clip (play/pause/stop, looping or once) and any number
/// of one-shots mixed over it. Playback time is real time on the engine's clock (it runs on
/// while the game is frozen at time scale 0, and stands still while the window has lost
/// focus); a clip played once ends after its length.
///
/// Nothing is heard unless an enabled AudioListener is live in the scene; a muted source keeps
/// playing silently, so unmuting picks up where it would be.
class AudioSource : public Component {
public:
    void setClip(ClipHandle clip) { clip_ = std::move(clip); }
    const ClipHandle& clip() const { return clip_; }
    /// 1 is the clip's own level. Values above 1 are kept and reported as given (the game's
    /// volumes come in percent and go past 100); the device plays them at full level.
    /// A negative or non-finite volume is logged and ignored.
    void setVolume(float volume);
    float volume() const { return volume_; }
    /// Looping applies to the main clip, including one already playing.
    void setLoop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }
    void setMute(bool mute);
    bool mute() const { return mute_; }
    /// When set before the object wakes, the clip starts by itself.
    bool playOnAwake = false;
    /// Effects unless told otherwise; the music player puts its source on the music bus.
    void setBus(AudioBus bus);
    AudioBus bus() const { return bus_; }

    /// Plays the main clip from its start, or, when the source is paused, resumes it where it
    /// stopped. Without a clip it logs and does nothing.
    void play();
    /// Plays `clip` once over whatever plays, at `volumeScale` times the source's volume.
    void playOneShot(ClipHandle clip, float volumeScale = 1.0f);
    /// Room for `count` one-shots at once, so starting that many allocates nothing.
    void reserveOneShots(std::size_t count) { oneShots_.reserve(count); }
    /// Holds the main clip and the one-shots; unPause() carries on from there.
    void pause();
    void unPause();
    /// Ends the main clip and every one-shot.
    void stop();

    /// The main clip or a one-shot plays and is not paused.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    /// Seconds into the main clip (0 when it does not play).
    double time() const { return main_ ? main_->position : 0.0; }
    int oneShotsPlaying() const { return static_cast<int>(oneShots_.size()); }

    // Driven by AudioSystem.
    void advance(double seconds);
    void applyGain();

    void awake() override;
    void onDisable() override;
    void onDestroy() override;
    std::string typeName() const override { return "AudioSource"; }

private:
    struct Voice {
        ClipHandle clip;
        double position = 0;
        float scale = 1.0f;
        VoiceId id = 0;
        bool backendLoops = false;
    };

    AudioSystem* audio();
    float gainOf(const Voice& voice);
    void startVoice(Voice& voice, bool loop);
    void endVoice(Voice& voice);
    bool advanceVoice(Voice& voice, double seconds, bool loop);

    ClipHandle clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    AudioBus bus_ = AudioBus::Effects;
    bool paused_ = false;
    bool warnedNoSystem_ = false;
    AudioSystem* registeredWith_ = nullptr;
    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
};

}  // namespace lr
