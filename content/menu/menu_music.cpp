/*
 * Renders the menus' background loop from note lists instead of loading a sound file. compose()
 * adds three tracks to one sequencer and renders them into a clip, which menuMusic() keeps and
 * hands to its callers.
 */
#include "content/menu/menu_music.h"

#include <memory>

#include "platform/audio/step_sequencer.h"

namespace lr {

namespace {

constexpr int R = SequencerTrack::kRest;

AudioClip compose() {
    // A laid-back loop at skating pace: a round bass, a plucked lead, a soft hat.
    StepSequencer seq(96);
    ToneDef bass{.wave = Waveform::Triangle, .startHz = 55, .seconds = 0.22f, .volume = 0.5f};
    seq.addTrack({bass, {0, R, 0, R, 7, R, 5, R, 3, R, 3, R, 5, R, 7, R}, 0.9f});
    ToneDef lead{.wave = Waveform::Square,
                 .startHz = 440,
                 .seconds = 0.09f,
                 .volume = 0.25f,
                 .duty = 0.3f,
                 .lowpassHz = 2400};
    seq.addTrack({lead, {0, R, 3, 7, R, 10, R, 7, 5, R, 3, R, 0, R, R, R}, 0.5f});
    ToneDef hat{.wave = Waveform::Noise, .startHz = 0, .seconds = 0.02f, .volume = 0.15f};
    seq.addTrack({hat, {R, R, 0, R}, 0.4f});
    ClipSynth synth;
    return seq.render("Menubg", synth);
}

}  // namespace

ClipHandle menuMusic() {
    // The first call pays for the synthesis; later ones only copy the shared pointer, so every
    // caller gets the same clip.
    static const ClipHandle clip = std::make_shared<const AudioClip>(compose());
    return clip;
}

}  // namespace lr
