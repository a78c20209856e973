/*
 * Plays clips on SDL_mixer channels. start gets a converted chunk from chunkFor, plays it on a
 * free channel and writes the new voice id into channelVoices_ at the channel's index; the other
 * voice calls look the id up there through channelOf. Ids count up, so an id whose channel has
 * passed to a newer voice is no longer found and its calls do nothing. chunks_ caches conversions
 * by clip address, and update drops those whose clip is gone.
 */
#include "platform/audio/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace lr {
namespace {

constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
// Small enough that a coin chime is not late by a visible frame, large enough for llvmpipe
// machines not to starve the device.
constexpr int kChunkFrames = 1024;
constexpr int kInitialChannels = 16;

// Maps gain 0..1 onto SDL_mixer's 0..128, so 0.5 gives 64; a NaN or infinite gain gives silence.
int mixerVolume(float gain) {
    if (!std::isfinite(gain)) return 0;
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

class SdlMixerBackend::Device {
public:
    // Failure is reported through error and open(), not thrown, so the destructor still runs; the
    // two flags tell it which steps succeeded and need undoing.
    explicit Device(std::string& error) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = std::string("SDL audio did not start: ") + SDL_GetError();
            return;
        }
        subsystem_ = true;
        if (Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kChunkFrames) != 0) {
            error = std::string("no sound device: ") + Mix_GetError();
            return;
        }
        mixer_ = true;
    }
    ~Device() {
        if (mixer_) {
            Mix_HaltChannel(-1);
            Mix_CloseAudio();
        }
        if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    bool open() const { return mixer_; }

private:
    bool subsystem_ = false;
    bool mixer_ = false;
};

void SdlMixerBackend::ChunkFree::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::open(std::string& error) {
    std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend());  // private constructor
    backend->device_ = std::make_unique<Device>(error);
    if (!backend->device_->open()) return nullptr;
    // The device may have opened with other values than asked for; chunkFor converts to what is
    // read here.
    Mix_QuerySpec(&backend->frequency_, &backend->format_, &backend->channels_);
    Mix_AllocateChannels(kInitialChannels);
    // Must have one entry per mixer channel, as channel numbers index it.
    backend->channelVoices_.assign(kInitialChannels, 0);
    return backend;
}

// A backend whose device failed to open is also destroyed here, hence the check before halting.
SdlMixerBackend::~SdlMixerBackend() {
    // Channels stop before their chunks go, and chunks before the device closes.
    if (device_ && device_->open()) Mix_HaltChannel(-1);
    chunks_.clear();
    device_.reset();
}

std::string SdlMixerBackend::describe() const {
    return std::string(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") + " " +
           std::to_string(frequency_) + " Hz, " + std::to_string(channels_) + " channels";
}

Mix_Chunk* SdlMixerBackend::chunkFor(const ClipHandle& clip) {
    auto it = chunks_.find(clip.get());
    // A clip freed and another made at the same address must not reuse the old sound.
    if (it != chunks_.end() && it->second.clip.lock() == clip) return it->second.chunk.get();
    if (it != chunks_.end()) chunks_.erase(it);

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(clip->channels()),
                          clip->sampleRate(), format_, static_cast<Uint8>(channels_),
                          frequency_) < 0) {
        return nullptr;
    }
    Converted entry;
    entry.clip = clip;
    const std::size_t bytes = clip->samples().size() * sizeof(float);
    cvt.len = static_cast<int>(bytes);
    // SDL converts in place, so the buffer must hold the largest intermediate size, len times
    // len_mult. One second of mono float at 22050 Hz is 88200 bytes and becomes about 176400 as
    // 16-bit stereo at 44100 Hz.
    entry.pcm.resize(bytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(entry.pcm.data(), clip->samples().data(), bytes);
    cvt.buf = entry.pcm.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    const int converted = cvt.needed ? cvt.len_cvt : cvt.len;
    entry.pcm.resize(static_cast<std::size_t>(converted));
    // The chunk borrows pcm's memory instead of copying it, so pcm must not be resized from here
    // on. Moving the entry into the map keeps the pointer valid, since a moved vector keeps its
    // buffer.
    entry.chunk.reset(Mix_QuickLoad_RAW(entry.pcm.data(), static_cast<Uint32>(converted)));
    if (!entry.chunk) return nullptr;
    Mix_Chunk* chunk = entry.chunk.get();
    chunks_[clip.get()] = std::move(entry);
    return chunk;
}

VoiceId SdlMixerBackend::start(const ClipHandle& clip, float gain, bool loop) {
    if (!clip || clip->empty()) return 0;
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return 0;
    // -1 as the channel asks for any free one; -1 as the loop count repeats without end, 0 plays
    // once.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel is busy: grow instead of cutting a sound off.
        const int grown = static_cast<int>(channelVoices_.size()) * 2;
        Mix_AllocateChannels(grown);
        channelVoices_.resize(static_cast<std::size_t>(grown), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) return 0;
    }
    // Set on every start, as a channel keeps the volume of the voice before it.
    Mix_Volume(channel, mixerVolume(gain));
    const VoiceId id = next_++;
    channelVoices_[static_cast<std::size_t>(channel)] = id;
    return id;
}

int SdlMixerBackend::channelOf(VoiceId voice) const {
    // 0 marks free channels, so a search for it would find one.
    if (voice == 0) return -1;
    const auto it = std::find(channelVoices_.begin(), channelVoices_.end(), voice);
    return it == channelVoices_.end() ? -1 : static_cast<int>(it - channelVoices_.begin());
}

void SdlMixerBackend::setGain(VoiceId voice, float gain) {
    if (const int ch = channelOf(voice); ch >= 0) Mix_Volume(ch, mixerVolume(gain));
}

void SdlMixerBackend::setPaused(VoiceId voice, bool paused) {
    const int ch = channelOf(voice);
    if (ch < 0) return;
    if (paused) {
        Mix_Pause(ch);
    } else {
        Mix_Resume(ch);
    }
}

void SdlMixerBackend::stop(VoiceId voice) {
    // A channel whose sound ended may already play someone else's voice; only the voice that
    // owns it may halt it.
    if (const int ch = channelOf(voice); ch >= 0) {
        Mix_HaltChannel(ch);
        channelVoices_[static_cast<std::size_t>(ch)] = 0;
    }
}

void SdlMixerBackend::setDevicePaused(bool paused) {
    SDL_PauseAudio(paused ? 1 : 0);
}

void SdlMixerBackend::update() {
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        // Freeing a chunk halts channels still playing it, so a sound needs its clip kept alive to
        // the end.
        it = it->second.clip.expired() ? chunks_.erase(it) : std::next(it);
    }
}

}  // namespace lr
