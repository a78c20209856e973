/*
 * Renders step patterns into one looping mono clip. render walks each track over the longest
 * track's step count, has the synth make a transposed note for each step that is no rest, and adds
 * it into a shared buffer of fixed length. Samples are summed without clamping, so loud tracks can
 * add up beyond 1.
 */
#include "platform/audio/step_sequencer.h"

#include <algorithm>
#include <cmath>

namespace lr {

StepSequencer::StepSequencer(float bpm, int stepsPerBeat)
    : bpm_(std::isfinite(bpm) && bpm > 1 ? bpm : 120.0f),
      stepsPerBeat_(std::max(stepsPerBeat, 1)) {}

// At 120 bpm and 4 steps per beat a step is 0.125 s, so 16 steps loop in 2 s.
double StepSequencer::stepSeconds() const {
    return 60.0 / bpm_ / stepsPerBeat_;
}

double StepSequencer::loopSeconds() const {
    std::size_t steps = 0;
    for (const SequencerTrack& t : tracks_) steps = std::max(steps, t.steps.size());
    return static_cast<double>(steps) * stepSeconds();
}

AudioClip StepSequencer::render(std::string name, ClipSynth& synth) const {
    const auto loopFrames =
        static_cast<std::size_t>(std::llround(loopSeconds() * synth.sampleRate()));
    std::vector<float> loop(loopFrames, 0.0f);
    if (loopFrames == 0) return AudioClip(std::move(name), synth.sampleRate(), 1, {});
    const std::size_t totalSteps =
        static_cast<std::size_t>(std::llround(loopSeconds() / stepSeconds()));
    for (const SequencerTrack& track : tracks_) {
        if (track.steps.empty()) continue;
        for (std::size_t step = 0; step < totalSteps; ++step) {
            const int semitones = track.steps[step % track.steps.size()];
            if (semitones == SequencerTrack::kRest) continue;
            ToneDef note = track.instrument;
            // Twelve semitones double the pitch. An endHz of 0 stays 0, so a note without a glide
            // keeps none.
            const float ratio = std::pow(2.0f, static_cast<float>(semitones) / 12.0f);
            note.startHz *= ratio;
            note.endHz *= ratio;
            const std::vector<float> sound = synth.render(note);
            // Computed from the step number, so rounding does not build up along the loop.
            const auto start =
                static_cast<std::size_t>(std::llround(step * stepSeconds() * synth.sampleRate()));
            for (std::size_t i = 0; i < sound.size(); ++i) {
                // In a loop of 88200 frames, a note of 11025 samples starting at 82688 wraps and
                // ends at frame 5512.
                loop[(start + i) % loopFrames] += sound[i] * track.gain;
            }
        }
    }
    return AudioClip(std::move(name), synth.sampleRate(), 1, std::move(loop));
}

}  // namespace lr
