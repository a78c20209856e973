#pragma once

#include "content/content_config.h"

namespace lr {

class Engine;
class SceneRegistry;

inline constexpr const char* kRunSceneName = "TGame_singleplayer";
/// Right after the splash for now, so launching the game goes straight to a run; the main
/// menu takes this place when it exists and the run moves on.
inline constexpr int kRunSceneBuildIndex = 1;

/// Registers the endless run and the resources it creates while running.
void registerRunScene(Engine& engine, const ContentConfig& config);

}  // namespace lr
