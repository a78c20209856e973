#pragma once

#include "content/content_config.h"

namespace lr {

class Engine;

inline constexpr const char* kLevelPlaySceneName = "LevelPlay";

/// Registers "LevelPlay", where one straight-track level is ridden to its finish, and the
/// straight-track rider's resource "Players/Player1".
void registerLevelPlayScene(Engine& engine, const ContentConfig& config);

}  // namespace lr
