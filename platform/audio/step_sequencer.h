#pragma once

#include <climits>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/clip_synth.h"

namespace lr {

/// One instrument's line in a loop: a note per step, as semitones above the instrument's own
/// pitch, or kRest for silence.
struct SequencerTrack {
    static constexpr int kRest = INT_MIN;
    ToneDef instrument{};
    std::vector<int> steps{};
    float gain = 1.0f;
};

/// A little step sequencer for music loops. Every track plays one note per step; a track
/// shorter than the longest repeats. Notes that ring past the loop's end wrap round to its
/// start, so the clip loops without a click.
class StepSequencer {
public:
    /// `bpm` beats per minute, `stepsPerBeat` steps in each beat (4: sixteenth notes).
    explicit StepSequencer(float bpm, int stepsPerBeat = 4);

    void addTrack(SequencerTrack track) { tracks_.push_back(std::move(track)); }
    /// Seconds of one step and of the whole loop (the longest track's steps).
    double stepSeconds() const;
    double loopSeconds() const;
    /// Renders one loop. No tracks or no steps give an empty clip.
    AudioClip render(std::string name, ClipSynth& synth) const;

private:
    float bpm_;
    int stepsPerBeat_;
    std::vector<SequencerTrack> tracks_;
};

}  // namespace lr
