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

void SoundManager::PrepareSources(std::size_t count) {
    sources.reserve(count);
    while (sources.size() < count) CreateSource();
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
    const bool muted = IsMuted();
    GameObject& o = engine().createObject("AudioSource");
    o.transform().setParent(&transform(), false);
    AudioSource& source = o.addComponent<AudioSource>();
    // One effect at a time, but voices drain on the unscaled clock while the source frees on
    // game time, so in the frame it is freed the last voice may still be live beside the next.
    source.reserveOneShots(kVoicesPerSource);
    // Objects cannot be cloned here; a template's source lends its settings instead.
    if (const AudioSource* model =
            customSourceTemplate ? customSourceTemplate->getComponent<AudioSource>() : nullptr) {
        source.setLoop(model->loop());
    }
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

namespace {
// By index over the live list: the rider calls this after nearly every effect, so it must not
// copy the list each time. A listener that adds or removes listeners shifts the walk, which
// at worst calls one of them twice or not at all this once; each call only re-applies a
// stored choice, so that is harmless.
void callEach(const std::vector<SoundManager::Listener>& list, float value) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto call = list[i].call;
        if (call) call(value);
    }
}
}  // namespace

void SoundManager::SetVolume(float percent) {
    callEach(volumeListeners(), percent * 0.01f);
}

void SoundManager::SetMute(bool mute) {
    callEach(muteListeners(), mute ? 1.0f : 0.0f);
}

void SoundManager::PlayClipWith(GameObject* sourceTemplate, const ClipHandle& clip) {
    customSourceTemplate = sourceTemplate;
    PlayClip(clip);
}

void SoundManager::PlayClipAtWith(GameObject* sourceTemplate, int index) {
    customSourceTemplate = sourceTemplate;
    PlayClipAt(index);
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
