#pragma once

#include "platform/audio/audio_clip.h"

namespace lr {

/// Every sound the game plays, synthesized once on first use and shared after that (the game
/// ships no sound files). Each effect is short and sits in its own pitch and colour, so a
/// player tells a coin from a power-up with eyes closed; the music loops without a seam.
struct GameClips {
    // The rider.
    ClipHandle rolling;  ///< wheels on asphalt: a soft filtered noise bed, looped
    ClipHandle jump;
    ClipHandle coin;
    ClipHandle start;  ///< the run's count-in
    ClipHandle crash;
    ClipHandle powerUp;
    ClipHandle powerDown;
    ClipHandle levelFail;
    // Music.
    ClipHandle runMusic;
    ClipHandle resultMusic;
    ClipHandle menuMusic;

    /// The clips, made on the first call.
    static const GameClips& get();
};

}  // namespace lr
