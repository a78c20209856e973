/*
 * Checks and trims sample data when a clip is built, then derives its duration and a 16-bit copy
 * from it.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

namespace lr {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)) {
    // An empty clip keeps the default rate, so length() never divides by zero.
    if (sampleRate < 1 || (channels != 1 && channels != 2)) return;
    sampleRate_ = sampleRate;
    channels_ = channels;
    samples_ = std::move(samples);
    // Five stereo samples become four, two whole frames.
    samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels_));
}

double AudioClip::length() const {
    return static_cast<double>(frames()) / static_cast<double>(sampleRate_);
}

std::vector<std::int16_t> AudioClip::toInt16() const {
    std::vector<std::int16_t> out(samples_.size());
    std::transform(samples_.begin(), samples_.end(), out.begin(), [](float s) {
        return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return out;
}

}  // namespace lr
