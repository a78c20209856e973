#include "presentation/sound_manager.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "presentation/play_sound.h"

namespace lr {

std::vector<SoundManager::Listener>& SoundManager::volumeListeners() {
    static std::vector<Listener> listeners;
    return listeners;
}

std::vector<SoundManager::Listener>& SoundManager::muteListeners() {
    static std::vector<Listener> listeners;
    return listeners;
}

SoundManager& SoundManager::Instance(Engine& engine) {
    if (instance_) return *instance_;
    if (SoundManager* found = engine.findObjectOfType<SoundManager>()) return *found;
    return engine.createObject("SoundManager").addComponent<SoundManager>();
}

void SoundManager::awake() {
    instance_ = this;
    engine().dontDestroyOnLoad(gameObject());
}

void SoundManager::onDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void SoundManager::PlayClip(const ClipHandle& clip) {
    if (!clip) {
        log().write("SoundClip not given CHECK");
        return;
    }
    for (const Ref<PlaySound>& s : sources) {
        if (s && !s->isPlayingClip) {
            s->PlayOnce(clip);
            return;
        }
    }
    log().write("Creating new AudioSource");
    CreateSource().PlayOnce(clip);
}

void SoundManager::PlayClipAt(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= Clips.size()) {
        PlayClip(nullptr);
        return;
    }
    PlayClip(Clips[static_cast<std::size_t>(index)]);
}

PlaySound& SoundManager::CreateSource() {
    // Template copies would need object cloning; every pooled source is a plain one.
    const bool muted = IsMuted();
    GameObject& o = engine().createObject("AudioSource");
    o.transform().setParent(&transform(), false);
    AudioSource& source = o.addComponent<AudioSource>();
    PlaySound& play = o.addComponent<PlaySound>();
    source.setMute(muted);
    source.setVolume(kPooledVolume);
    sources.emplace_back(play);
    o.setName("AudioSource" + std::to_string(sources.size()));
    return play;
}

bool SoundManager::IsMuted() const {
    for (const Ref<PlaySound>& s : sources) {
        if (s && s->source()) return s->source()->mute();
        break;
    }
    return false;
}

void SoundManager::SetVolume(float percent) {
    // A copy: a listener may add or remove listeners.
    const std::vector<Listener> listeners = volumeListeners();
    for (const Listener& l : listeners) l.call(percent * 0.01f);
}

void SoundManager::SetMute(bool mute) {
    const std::vector<Listener> listeners = muteListeners();
    for (const Listener& l : listeners) l.call(mute ? 1.0f : 0.0f);
}

void SoundManager::AddVolumeListener(const void* owner, SetVolumeDelegate listener) {
    volumeListeners().push_back({owner, std::move(listener)});
}

void SoundManager::AddMuteListener(const void* owner, MuteDelegate listener) {
    muteListeners().push_back({owner, [fn = std::move(listener)](float v) { fn(v != 0.0f); }});
}

namespace {
void removeOne(std::vector<SoundManager::Listener>& list, const void* owner) {
    auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& l) { return l.owner == owner; });
    if (it != list.end()) list.erase(it);
}
}  // namespace

void SoundManager::RemoveVolumeListener(const void* owner) {
    removeOne(volumeListeners(), owner);
}
void SoundManager::RemoveMuteListener(const void* owner) {
    removeOne(muteListeners(), owner);
}

}  // namespace lr
