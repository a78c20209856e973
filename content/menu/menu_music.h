#pragma once

#include "platform/audio/audio_clip.h"

namespace lr {

/// The menus' music loop, synthesized once per process.
ClipHandle menuMusic();

}  // namespace lr
