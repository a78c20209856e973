#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lr {

/// A sound held in memory: interleaved float samples in -1..1 at a sample rate, mono or
/// stereo. Clips are made once (synthesized at start-up) and shared by the sources that play
/// them through ClipHandle, so a clip lives as long as anything still plays it.
class AudioClip {
public:
    AudioClip() = default;
    /// `samples` are interleaved frames of `channels` values each; a trailing partial frame is
    /// dropped. Rates below 1 and channel counts other than 1 and 2 make an empty clip.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    /// Sample frames (one value per channel each).
    std::size_t frames() const { return channels_ > 0 ? samples_.size() / channels_ : 0; }
    /// Length in seconds of playback.
    double length() const;
    bool empty() const { return frames() == 0; }
    const std::vector<float>& samples() const { return samples_; }
    /// The samples as signed 16-bit, clipped to the range.
    std::vector<std::int16_t> toInt16() const;

private:
    std::string name_;
    int sampleRate_ = 44100;
    int channels_ = 1;
    std::vector<float> samples_;
};

using ClipHandle = std::shared_ptr<const AudioClip>;

}  // namespace lr
