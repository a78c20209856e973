#include "platform/audio/clip_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/step_sequencer.h"

namespace lr {
namespace {

// Zero counts as positive, so -1, 0, 1 is one crossing. The loop starts one past `from` to have a
// neighbour to compare with; `to` must not exceed the size.
int zeroCrossings(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int n = 0;
    for (std::size_t i = from + 1; i < to; ++i) n += (s[i - 1] < 0) != (s[i] < 0) ? 1 : 0;
    return n;
}

float peak(const std::vector<float>& s, std::size_t from, std::size_t to) {
    float p = 0;
    for (std::size_t i = from; i < to; ++i) p = std::max(p, std::abs(s[i]));
    return p;
}

TEST(ClipSynth, NoteLastsItsHeldTimePlusReleaseAndFadesToSilence) {
    ClipSynth synth(8000);
    ToneDef def;
    def.seconds = 0.3f;
    // Attack, decay, sustain level and release. The release comes after the held 0.3 s, giving 0.5
    // s. Attack and decay are over at 0.06 s, so samples 1600 to 2400 are at the sustain level,
    // 0.8 × 0.5 = 0.4.
    def.envelope = {0.01f, 0.05f, 0.5f, 0.2f};
    def.volume = 0.8f;
    const AudioClip clip = synth.tone("beep", def);
    EXPECT_NEAR(clip.length(), 0.5, 1e-3);
    EXPECT_EQ(clip.channels(), 1);
    const auto& s = clip.samples();
    EXPECT_NEAR(peak(s, 0, 800), 0.8f, 0.02f);           // the attack reaches full volume
    EXPECT_NEAR(peak(s, 1600, 2400), 0.4f, 0.02f);       // held at the sustain level
    EXPECT_LT(peak(s, s.size() - 20, s.size()), 0.01f);  // and released to nothing
}

TEST(ClipSynth, SweepRisesInPitch) {
    ClipSynth synth(44100);
    ToneDef def;
    def.startHz = 200;
    def.endHz = 800;
    def.seconds = 1.0f;
    def.envelope = {0, 0, 1, 0};
    const auto s = synth.render(def);
    // A tenth of a second at each end. A tone crosses zero twice per period, so near 200 Hz that
    // is a little over 40 crossings and near 800 Hz a little under 160.
    const int early = zeroCrossings(s, 0, 4410);
    const int late = zeroCrossings(s, s.size() - 4410, s.size());
    EXPECT_GT(late, 3 * early);
}

TEST(ClipSynth, NoiseIsRepeatableFromTheSameSeedAndBadRecipesGiveNothing) {
    ClipSynth a(8000, 7), b(8000, 7);
    EXPECT_EQ(a.noiseBurst("n", 0.1f, {}).samples(), b.noiseBurst("n", 0.1f, {}).samples());
    ToneDef bad;
    bad.seconds = -1;
    EXPECT_TRUE(a.tone("bad", bad).empty());
    bad.seconds = 0.1f;
    bad.startHz = std::nanf("");
    EXPECT_TRUE(a.tone("bad", bad).empty());
}

TEST(ClipSynth, LayersAreMixedAtTheirOffsets) {
    ClipSynth synth(8000);
    ToneDef def;
    def.seconds = 0.1f;
    def.envelope = {0, 0, 1, 0};
    // The first note ends at sample 800 and the second starts at 4000 with half the gain, so its
    // peak is half the note's own volume.
    const AudioClip clip = synth.layered("two", {{def, 0.0, 1.0f}, {def, 0.5, 0.5f}});
    EXPECT_NEAR(clip.length(), 0.6, 1e-3);
    const auto& s = clip.samples();
    EXPECT_LT(peak(s, 900, 3900), 1e-6f);  // silence between the two notes
    EXPECT_NEAR(peak(s, 4000, 4800), 0.25f, 0.01f);
}

TEST(StepSequencer, LoopLengthFollowsTempoAndTheLongestTrack) {
    // 120 beats a minute is 0.5 s a beat, split into 4 steps of 0.125 s. The longest track has 4
    // steps, so the loop lasts 0.5 s.
    StepSequencer seq(120, 4);  // a step is an eighth of a second
    ToneDef lead;
    lead.seconds = 0.05f;
    seq.addTrack({lead, {0, SequencerTrack::kRest, 7, 12}, 1.0f});
    seq.addTrack({lead, {0, 3}, 0.5f});  // repeats under the longer line
    EXPECT_DOUBLE_EQ(seq.stepSeconds(), 0.125);
    EXPECT_DOUBLE_EQ(seq.loopSeconds(), 0.5);
    ClipSynth synth(8000);
    EXPECT_NEAR(seq.render("loop", synth).length(), 0.5, 1e-3);
}

TEST(StepSequencer, NoteRingingPastTheEndWrapsToTheStart) {
    StepSequencer seq(120, 4);
    ToneDef pad;
    pad.seconds = 0.2f;  // longer than a step
    pad.envelope = {0, 0, 1, 0};
    seq.addTrack(
        {pad, {SequencerTrack::kRest, SequencerTrack::kRest, SequencerTrack::kRest, 0}, 1.0f});
    ClipSynth synth(8000);
    const AudioClip clip = seq.render("wrap", synth);
    // The last step starts at 0.375 s and rings 0.2 s: its tail must sound at the loop's start.
    EXPECT_GT(peak(clip.samples(), 0, 400), 0.3f);
    // The tail ends at 0.075 s, sample 600, and the note itself starts at sample 3000; between
    // them nothing may sound.
    EXPECT_LT(peak(clip.samples(), 800, 2800), 1e-6f);
}

TEST(StepSequencer, NoTracksGiveAnEmptyClip) {
    StepSequencer seq(100);
    ClipSynth synth;
    EXPECT_TRUE(seq.render("none", synth).empty());
}

}  // namespace
}  // namespace lr
