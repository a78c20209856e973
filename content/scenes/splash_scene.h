#pragma once

#include "content/content_config.h"

namespace lr {

class SceneRegistry;

/// The scene the game opens with (build position 0): the game's name, and a timer that moves
/// on to the menu.
inline constexpr const char* kSplashSceneName = "Splash";

void registerSplashScene(SceneRegistry& scenes, const ContentConfig& config);

}  // namespace lr
