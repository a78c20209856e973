#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class Engine;
class GameObject;
class PlaySound;

/// Plays short effects once each on a pool of sources that survives scene loads. A source is
/// busy for its clip's length; the pool grows to the largest number of overlapping effects
/// and never shrinks. A scene that knows its worst overlap prepares that many up front, so
/// the pool never grows while it plays.
class SoundManager : public Component {
public:
    using SetVolumeDelegate = std::function<void(float percent)>;
    using MuteDelegate = std::function<void(bool isMute)>;
    struct Listener {
        const void* owner;
        std::function<void(float)> call;
    };

    static constexpr float kPooledVolume = 0.6f;

    /// The live instance: found in the loaded scenes, else made on an object "SoundManager".
    static SoundManager& Instance(Engine& engine);

    int AudioSourcesLength = 1;
    Ref<GameObject> customSourceTemplate;
    std::vector<ClipHandle> Clips;
    std::vector<Ref<PlaySound>> sources;

    void awake() override;
    void onDestroy() override;
    std::string typeName() const override { return "SoundManager"; }

    /// Makes sources until the pool holds `count`, each ready to play without allocating.
    void PrepareSources(std::size_t count);
    void PlayClip(const ClipHandle& clip);
    void PlayClipAt(int index);
    /// Uses `sourceTemplate` for sources made from now on, then plays as above.
    void PlayClipWith(GameObject* sourceTemplate, const ClipHandle& clip);
    void PlayClipAtWith(GameObject* sourceTemplate, int index);
    /// Calls every volume listener with percent × 0.01.
    void SetVolume(float percent);
    void SetMute(bool mute);
    bool IsMuted() const;

    // The listener lists are process-wide, like the pool.
    static void AddVolumeListener(const void* owner, SetVolumeDelegate listener);
    static void RemoveVolumeListener(const void* owner);
    static void AddMuteListener(const void* owner, MuteDelegate listener);
    static void RemoveMuteListener(const void* owner);

private:
    static constexpr std::size_t kVoicesPerSource = 2;

    PlaySound& CreateSource();

    static inline SoundManager* instance_ = nullptr;
    static std::vector<Listener>& volumeListeners();
    static std::vector<Listener>& muteListeners();
};

}  // namespace lr
