#pragma once

#include "content/content_config.h"

namespace lr {

class Engine;

inline constexpr const char* kLevelMenuSceneName = "LevelMenu";

/// Registers "LevelMenu": the level pages over the menus' sky, with the server's lists
/// fetched afresh each time the scene is entered.
void registerLevelMenuScene(Engine& engine, const ContentConfig& config);

}  // namespace lr
