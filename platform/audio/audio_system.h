#pragma once

#include <array>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine_system.h"

namespace lr {

class Engine;
class AudioListener;
class LateDeviceBackend;
class NullAudioBackend;

enum class AudioDevice {
    None,  ///< the null backend: nothing is heard, everything is recorded (tests, --headless)
    Sdl,   ///< the sound card through SDL_mixer, falling back to None when there is none
};

/// A sound device opened (or not) ahead of the AudioSystem that plays on it, so the opening,
/// slow where the system probes for cards, can run beside other start-up work.
struct AudioOpening {
    std::unique_ptr<AudioBackend> backend;  ///< null: the null backend plays
    std::string logLine;                    ///< what was opened, or why nothing was
};

/// Sound for the engine: moves every source's playback on by the frame's real time at the
/// start of each frame and keeps the backend in step with sources and listeners.
class AudioSystem : public EngineSystem {
public:
    /// With AudioDevice::Sdl the device is opened here; when it cannot be, the reason goes to
    /// the log and the null backend plays instead.
    explicit AudioSystem(Engine& engine, AudioDevice device = AudioDevice::None);
    /// Plays on a device opened by openDevice (which may run on another thread, as long as
    /// nothing else starts or stops an SDL subsystem meanwhile).
    AudioSystem(Engine& engine, AudioOpening opened);
    /// Plays on a device still being opened (by openDevice on another thread), without
    /// waiting for it: what starts meanwhile starts on the device when a frame finds it open
    /// (see LateDeviceBackend). Until then the opening thread may be starting SDL's audio:
    /// the caller starts no other SDL subsystem and sets no SDL hint.
    AudioSystem(Engine& engine, std::future<AudioOpening> opening);
    static AudioOpening openDevice(AudioDevice device);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    AudioBackend& backend() { return *backend_; }
    /// The null backend's record, or null when a device plays or is still being opened.
    NullAudioBackend* nullBackend();
    /// Some AudioListener is enabled and active.
    bool audible() const;
    /// The player's level for a bus, 0..1 (clamped), applied at once to every voice on it.
    void setBusVolume(AudioBus bus, float level);
    float busVolume(AudioBus bus) const { return busVolumes_[static_cast<std::size_t>(bus)]; }

    void beginFrame() override;
    void endFrame() override;
    void sceneLoaded() override { warnedNoListener_ = false; }

    // Called by sources and listeners.
    void addSource(AudioSource& source);
    void removeSource(AudioSource& source);
    void addListener(AudioListener& listener);
    void removeListener(AudioListener& listener);
    void listenersChanged();
    /// A source started a sound; warns once a scene when the scene has no listener at all.
    void soundStarted();

private:
    /// Plays on what an opening brought, or on the null backend when it brought nothing.
    void adopt(AudioOpening opened);
    void takeDeviceIfOpen();

    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    std::future<AudioOpening> opening_;
    /// In front of a device that was being opened when this system was made, and stays so.
    LateDeviceBackend* late_ = nullptr;
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
    std::array<float, 2> busVolumes_{1.0f, 1.0f};
    bool wasAudible_ = false;
    bool devicePaused_ = false;
    bool warnedNoListener_ = false;
};

}  // namespace lr
