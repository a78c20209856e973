/*
 * Turns note recipes into mono float samples and wraps them as clips. Each clip maker ends in
 * render, which runs an oscillator through a low-pass, volume and envelope; layered also sums
 * several renders through mixInto. The noise generator's state is shared by all renders of one
 * synth, so noise clips depend on the order in which they are made.
 */
#include "platform/audio/clip_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lr {
namespace {

// Level of the envelope `t` seconds into a note held for `held` seconds.
float envelopeLevel(const Envelope& e, float held, float t) {
    auto heldLevel = [&e](float x) {
        if (x < e.attack) return e.attack > 0 ? x / e.attack : 1.0f;
        x -= e.attack;
        if (x < e.decay) return 1.0f - (1.0f - e.sustain) * (x / e.decay);
        return e.sustain;
    };
    if (t < held) return heldLevel(t);
    if (e.release <= 0) return 0.0f;
    // The fade starts from the level reached when the note was let go, not from sustain: with
    // attack 0.1 and held 0.05 it starts at 0.5, so a note cut short in its attack does not jump.
    const float fade = 1.0f - (t - held) / e.release;
    return std::max(fade, 0.0f) * heldLevel(held);
}

bool usable(float v) {
    return std::isfinite(v) && v > 0;
}

}  // namespace

// Xorshift never leaves 0, so a zero seed becomes 1.
ClipSynth::ClipSynth(int sampleRate, std::uint32_t noiseSeed)
    : sampleRate_(std::max(sampleRate, 8000)), noiseState_(noiseSeed ? noiseSeed : 1) {}

float ClipSynth::noise() {
    // xorshift32: cheap, and the same recipe always gives the same clip.
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    // The state, 1 to 2^32 - 1, maps onto -1..1; 2^31 gives 0.
    return static_cast<float>(noiseState_) / 2147483648.0f - 1.0f;
}

std::vector<float> ClipSynth::render(const ToneDef& tone) {
    std::vector<float> out;
    if (!usable(tone.seconds) || !usable(tone.startHz)) return out;
    const float release = std::max(tone.envelope.release, 0.0f);
    const auto count = static_cast<std::size_t>((tone.seconds + release) * sampleRate_);
    out.resize(count);
    const float rate = static_cast<float>(sampleRate_);
    // Without a usable end pitch the glide's logarithm is 0 and the pitch stays put; from 440 to
    // 880 Hz the halfway pitch is about 622 Hz.
    const float endHz = usable(tone.endHz) ? tone.endHz : tone.startHz;
    // The glide is exponential in frequency so it sounds even across octaves.
    const float glide = std::log(endHz / tone.startHz);
    // Share of the gap to the input closed per sample: 1 passes it unchanged, 1000 Hz at a rate of
    // 44100 gives about 0.13.
    const float smoothing =
        usable(tone.lowpassHz)
            ? 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * tone.lowpassHz / rate)
            : 1.0f;
    double phase = 0;
    float filtered = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / rate;
        // Capped at 1, so the pitch stays at its end value through the release.
        const float along = std::min(t / tone.seconds, 1.0f);
        const float hz = tone.startHz * std::exp(glide * along);
        const auto p = static_cast<float>(phase);
        float v = 0;
        switch (tone.wave) {
            case Waveform::Sine:
                v = std::sin(2.0f * std::numbers::pi_v<float> * p);
                break;
            case Waveform::Square:
                v = p < tone.duty ? 1.0f : -1.0f;
                break;
            case Waveform::Triangle:
                v = 1.0f - 4.0f * std::abs(p - 0.5f);
                break;
            case Waveform::Saw:
                v = 2.0f * p - 1.0f;
                break;
            case Waveform::Noise:
                v = noise();
                break;
        }
        filtered += (v - filtered) * smoothing;
        out[i] = filtered * tone.volume * envelopeLevel(tone.envelope, tone.seconds, t);
        // The phase is summed, not computed from t, so a gliding pitch bends without jumps;
        // dropping whole periods keeps it in 0..1, as the waveforms expect.
        phase += hz / rate;
        phase -= std::floor(phase);
    }
    return out;
}

void ClipSynth::mixInto(std::vector<float>& target, const std::vector<float>& source,
                        double atSeconds, float gain) const {
    if (!std::isfinite(atSeconds) || atSeconds < 0) atSeconds = 0;
    const auto offset = static_cast<std::size_t>(std::llround(atSeconds * sampleRate_));
    // Growing fills any gap with silence. Sums are not clamped, so overlapping layers can exceed
    // 1.
    if (target.size() < offset + source.size()) target.resize(offset + source.size(), 0.0f);
    for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

AudioClip ClipSynth::tone(std::string name, const ToneDef& def) {
    return AudioClip(std::move(name), sampleRate_, 1, render(def));
}

AudioClip ClipSynth::noiseBurst(std::string name, float seconds, const Envelope& envelope,
                                float volume, float lowpassHz) {
    // startHz keeps its default, since render returns nothing without a usable pitch, even for
    // noise.
    ToneDef def;
    def.wave = Waveform::Noise;
    def.seconds = seconds;
    def.envelope = envelope;
    def.volume = volume;
    def.lowpassHz = lowpassHz;
    return tone(std::move(name), def);
}

AudioClip ClipSynth::layered(std::string name, const std::vector<ToneLayer>& layers) {
    std::vector<float> mix;
    for (const ToneLayer& layer : layers) mixInto(mix, render(layer.tone), layer.at, layer.gain);
    return AudioClip(std::move(name), sampleRate_, 1, std::move(mix));
}

}  // namespace lr
