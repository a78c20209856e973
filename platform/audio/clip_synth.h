#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace lr {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

/// Loudness over a note's life. Times are seconds of playback; `sustain` is a level 0..1 held
/// from the end of the decay until the note is let go, then it fades to 0 over `release`.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.8f;
    float release = 0.05f;
};

/// One synthesized note: a waveform whose pitch glides from `startHz` to `endHz` over the held
/// time (no glide when endHz is 0), shaped by an envelope. The note lasts `seconds` plus the
/// release.
struct ToneDef {
    Waveform wave = Waveform::Sine;
    float startHz = 440.0f;
    float endHz = 0.0f;
    float seconds = 0.2f;  ///< held time, before the release
    float volume = 0.5f;   ///< peak level, 0..1
    Envelope envelope{};
    float duty = 0.5f;       ///< square wave: the share of a period spent high
    float lowpassHz = 0.0f;  ///< one-pole low-pass on the result; 0 leaves it bright
};

/// A note placed in a layered recipe, `at` seconds from the clip's start, scaled by `gain`.
struct ToneLayer {
    ToneDef tone{};
    double at = 0;
    float gain = 1.0f;
};

/// Makes clips from short recipes in code (the game ships no sound files). Rendering is
/// deterministic: noise comes from a generator seeded at construction.
class ClipSynth {
public:
    explicit ClipSynth(int sampleRate = 44100, std::uint32_t noiseSeed = 1);

    int sampleRate() const { return sampleRate_; }

    /// One note as mono samples, `seconds + release` long. Non-positive or non-finite lengths
    /// and frequencies give no samples.
    std::vector<float> render(const ToneDef& tone);
    /// Adds `source` into `target` from `atSeconds` on, scaled by `gain`; `target` grows to fit.
    void mixInto(std::vector<float>& target, const std::vector<float>& source, double atSeconds,
                 float gain = 1.0f) const;

    AudioClip tone(std::string name, const ToneDef& tone);
    AudioClip noiseBurst(std::string name, float seconds, const Envelope& envelope,
                         float volume = 0.5f, float lowpassHz = 0.0f);
    /// Several notes laid over each other and after each other in one mono clip.
    AudioClip layered(std::string name, const std::vector<ToneLayer>& layers);

private:
    float noise();

    int sampleRate_;
    std::uint32_t noiseState_;
};

}  // namespace lr
