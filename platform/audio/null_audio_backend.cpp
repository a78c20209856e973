/*
 * Keeps a list of voices in place of playing them. A voice stays listed until stop removes it,
 * even when it does not loop, and calls with an unknown id do nothing.
 */
#include "platform/audio/null_audio_backend.h"

namespace lr {

VoiceId NullAudioBackend::start(const ClipHandle& clip, float gain, bool loop) {
    // Refusing null clips here lets voicesOf dereference every stored clip unchecked.
    if (!clip || clip->empty()) return 0;
    const VoiceId id = next_++;
    voices_.emplace_back(id, Voice{clip, gain, loop, false});
    ++started_;
    return id;
}

// The pointer holds only until the next start or stop, which may move the entries.
NullAudioBackend::Voice* NullAudioBackend::find(VoiceId voice) {
    for (auto& [id, v] : voices_) {
        if (id == voice) return &v;
    }
    return nullptr;
}

void NullAudioBackend::setGain(VoiceId voice, float gain) {
    if (Voice* v = find(voice)) v->gain = gain;
}

void NullAudioBackend::setPaused(VoiceId voice, bool paused) {
    if (Voice* v = find(voice)) v->paused = paused;
}

void NullAudioBackend::stop(VoiceId voice) {
    std::erase_if(voices_, [voice](const auto& entry) { return entry.first == voice; });
}

int NullAudioBackend::audibleVoices() const {
    if (devicePaused_) return 0;
    int n = 0;
    for (const auto& [id, v] : voices_) n += (!v.paused && v.gain > 0.0f) ? 1 : 0;
    return n;
}

int NullAudioBackend::voicesOf(std::string_view clipName) const {
    int n = 0;
    for (const auto& [id, v] : voices_) n += v.clip->name() == clipName ? 1 : 0;
    return n;
}

}  // namespace lr
