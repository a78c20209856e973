#pragma once

#include "content/content_config.h"

namespace lr {

class Engine;

/// The main menu, the first scene after start-up: the title, the rider carousel and the
/// settings panel.
inline constexpr const char* kMenuSceneName = "Menu";
inline constexpr int kMenuSceneBuildIndex = 1;

void registerMenuScene(Engine& engine, const ContentConfig& config);

}  // namespace lr
