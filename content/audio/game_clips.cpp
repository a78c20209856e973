/*
 * Builds the game's sounds in code and hands them out as one shared, read-only set. The first call
 * of GameClips::get() runs make(), which passes a single synth through the builder of each clip.
 * Effects are described as tones or noise, alone or layered at start offsets; music is written as
 * step patterns over a few common voices and rendered by a sequencer. Each builder ends in
 * share(), which wraps the finished clip in a handle.
 */
#include "content/audio/game_clips.h"

#include <memory>
#include <utility>

#include "platform/audio/clip_synth.h"
#include "platform/audio/step_sequencer.h"

namespace lr {
namespace {

constexpr int kRest = SequencerTrack::kRest;

// Moves the clip into shared ownership and makes it const, because everyone who holds the handle
// uses the same object.
ClipHandle share(AudioClip clip) {
    return std::make_shared<const AudioClip>(std::move(clip));
}

// Wheels: low noise, filtered so it reads as a rumble, not hiss, with a slow swell.
ClipHandle rolling(ClipSynth& synth) {
    return share(synth.noiseBurst("rolling", 1.0f, {0.001f, 0.0f, 1.0f, 0.001f}, 0.35f, 420.0f));
}

// The effects are a few tenths of a second each; their pitches are kept apart.
ClipHandle jump(ClipSynth& synth) {
    return share(synth.tone("jump", {.wave = Waveform::Square,
                                     .startHz = 300,
                                     .endHz = 720,
                                     .seconds = 0.14f,
                                     .volume = 0.30f,
                                     .envelope = {0.004f, 0.05f, 0.6f, 0.06f},
                                     .duty = 0.3f,
                                     .lowpassHz = 3000}));
}

// Two quick bell notes a fourth apart: the chime every endless runner's ear waits for.
ClipHandle coin(ClipSynth& synth) {
    const ToneDef bell{.wave = Waveform::Sine,
                       .startHz = 1319,
                       .seconds = 0.05f,
                       .volume = 0.4f,
                       .envelope = {0.002f, 0.04f, 0.4f, 0.12f}};
    // The second bell differs only in pitch, 1760 / 1319 being close to 4:3, and enters at 0.06,
    // just after the first one's length of 0.05.
    ToneDef high = bell;
    high.startHz = 1760;
    return share(synth.layered("coin", {{bell, 0.0}, {high, 0.06}}));
}

// Three rising notes: ready, steady, go.
ClipHandle start(ClipSynth& synth) {
    ToneDef note{.wave = Waveform::Triangle,
                 .startHz = 523,
                 .seconds = 0.12f,
                 .volume = 0.4f,
                 .envelope = {0.005f, 0.05f, 0.7f, 0.1f}};
    std::vector<ToneLayer> layers;
    // Only the first pair spells out its type; the bare ones after it take the same. The last
    // note, 1047 Hz, is an octave above the first.
    for (const auto& [hz, at] : {std::pair{523.0f, 0.0}, {659.0f, 0.2}, {1047.0f, 0.4}}) {
        note.startHz = hz;
        layers.push_back({note, at});
    }
    return share(synth.layered("start", layers));
}

// A thud under a burst of noise: wood and metal meeting at speed.
ClipHandle crash(ClipSynth& synth) {
    const ToneDef thud{.wave = Waveform::Sine,
                       .startHz = 140,
                       .endHz = 45,
                       .seconds = 0.25f,
                       .volume = 0.7f,
                       .envelope = {0.002f, 0.1f, 0.5f, 0.2f}};
    const ToneDef smash{.wave = Waveform::Noise,
                        .seconds = 0.2f,
                        .volume = 0.5f,
                        .envelope = {0.001f, 0.08f, 0.3f, 0.25f},
                        .lowpassHz = 2500};
    return share(synth.layered("crash", {{thud, 0.0}, {smash, 0.0, 0.8f}}));
}

// A bright upward arpeggio for taking a power-up, the same notes falling when it wears off.
ClipHandle arpeggio(ClipSynth& synth, const char* name, bool rising) {
    ToneDef note{.wave = Waveform::Square,
                 .seconds = 0.06f,
                 .volume = 0.22f,
                 .envelope = {0.003f, 0.03f, 0.6f, 0.05f},
                 .duty = 0.25f,
                 .lowpassHz = 4000};
    const float notes[] = {587, 740, 880, 1175};
    std::vector<ToneLayer> layers;
    for (int i = 0; i < 4; ++i) {
        // Falling reads the table backwards: i = 0 takes notes[3], 1175 Hz, and i = 3 takes
        // notes[0], 587 Hz. The offsets run 0, 0.07, 0.14, 0.21 either way, a step slightly longer
        // than a note's 0.06.
        note.startHz = notes[rising ? i : 3 - i];
        layers.push_back({note, 0.07 * i});
    }
    return share(synth.layered(name, layers));
}

// A slow sad slide down: the run is over.
ClipHandle levelFail(ClipSynth& synth) {
    const ToneDef slide{.wave = Waveform::Triangle,
                        .startHz = 392,
                        .endHz = 196,
                        .seconds = 0.7f,
                        .volume = 0.4f,
                        .envelope = {0.01f, 0.1f, 0.8f, 0.3f}};
    return share(synth.layered("levelfail", {{slide, 0.0}}));
}

// The voices are returned by value, so a tune can alter its own without touching the others. This
// one's 55 Hz lies three octaves under leadVoice()'s 440 (440 / 55 = 8), which gives the two a
// common root.
ToneDef bassVoice() {
    return {.wave = Waveform::Saw,
            .startHz = 55,
            .seconds = 0.11f,
            .volume = 0.32f,
            .envelope = {0.004f, 0.05f, 0.6f, 0.04f},
            .lowpassHz = 700};
}
ToneDef leadVoice() {
    return {.wave = Waveform::Square,
            .startHz = 440,
            .seconds = 0.09f,
            .volume = 0.14f,
            .envelope = {0.004f, 0.04f, 0.5f, 0.05f},
            .duty = 0.4f,
            .lowpassHz = 3200};
}
ToneDef hatVoice() {
    return {.wave = Waveform::Noise,
            .seconds = 0.015f,
            .volume = 0.12f,
            .envelope = {0.001f, 0.01f, 0.2f, 0.02f},
            .lowpassHz = 9000};
}

// The run: fast and driving, a bass on every eighth and a hook over it.
ClipHandle runMusic(ClipSynth& synth) {
    // The patterns are 16, 32 and 4 steps long, so two of the bass and eight of the hat fit
    // exactly into one of the lead. Keep that when editing one, or the parts no longer end
    // together.
    StepSequencer seq(132, 4);
    seq.addTrack({bassVoice(),
                  {0, kRest, 0, kRest, 12, kRest, 0, kRest, 5, kRest, 5, kRest, 7, kRest, 7, kRest},
                  1.0f});
    seq.addTrack(
        {leadVoice(),
         {7, kRest, 10, 12, kRest, 10, 7,  kRest, 5,  kRest, 7,  kRest, 3,  kRest, kRest, kRest,
          7, kRest, 10, 12, kRest, 15, 12, kRest, 10, kRest, 12, kRest, 14, kRest, kRest, kRest},
         1.0f});
    seq.addTrack({hatVoice(), {kRest, kRest, 0, kRest}, 1.0f});
    return share(seq.render("runmusic", synth));
}

// The result page: the same key, half the pace, calmer.
ClipHandle resultMusic(ClipSynth& synth) {
    StepSequencer seq(90, 2);
    // Only wave, length and volume are replaced; the envelope and low-pass limit carry over, so a
    // change to those in leadVoice() is heard here and in the menu as well.
    ToneDef pad = leadVoice();
    pad.wave = Waveform::Triangle;
    pad.seconds = 0.4f;
    pad.volume = 0.2f;
    seq.addTrack({pad, {0, 4, 7, 4, 5, 9, 12, 9, 3, 7, 10, 7, 2, 5, 7, 11}, 1.0f});
    ToneDef bass = bassVoice();
    // The bass sounds once in four steps, where the pad begins a new group of four, so its notes
    // are stretched from 0.11 to 0.5 to cover more of the gap.
    bass.seconds = 0.5f;
    seq.addTrack({bass,
                  {0, kRest, kRest, kRest, 5, kRest, kRest, kRest, 3, kRest, kRest, kRest, 7, kRest,
                   kRest, kRest},
                  0.8f});
    return share(seq.render("resultmusic", synth));
}

// The menu: bouncy and bright, a major skip.
ClipHandle menuMusic(ClipSynth& synth) {
    StepSequencer seq(112, 4);
    ToneDef bass = bassVoice();
    // 65.4 x 8 is about 523, the bell's pitch below, so the bass stays three octaves under it;
    // change both together to move the key.
    bass.startHz = 65.4f;
    seq.addTrack({bass, {0, kRest, kRest, 0, kRest, kRest, 7, kRest}, 0.9f});
    ToneDef bell = leadVoice();
    bell.wave = Waveform::Sine;
    bell.startHz = 523;
    bell.volume = 0.2f;
    seq.addTrack({bell,
                  {0, kRest, 4, kRest, 7, kRest, 4, kRest, 9, kRest, 7, kRest, 4, kRest, 2, kRest},
                  1.0f});
    seq.addTrack({hatVoice(), {0, kRest, 0, 0}, 0.8f});
    return share(seq.render("menumusic", synth));
}

GameClips make() {
    ClipSynth synth(44100, 7);
    GameClips clips;
    clips.rolling = rolling(synth);
    clips.jump = jump(synth);
    clips.coin = coin(synth);
    clips.start = start(synth);
    clips.crash = crash(synth);
    clips.powerUp = arpeggio(synth, "powerup", true);
    clips.powerDown = arpeggio(synth, "powerdown", false);
    clips.levelFail = levelFail(synth);
    clips.runMusic = runMusic(synth);
    clips.resultMusic = resultMusic(synth);
    clips.menuMusic = menuMusic(synth);
    return clips;
}

}  // namespace

// The local static is built once, even if several threads make the first call, and lives until the
// program exits, so the reference may be kept. The first caller waits while all eleven clips are
// made.
const GameClips& GameClips::get() {
    static const GameClips clips = make();
    return clips;
}

}  // namespace lr
