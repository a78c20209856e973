#pragma once

#include "content/content_config.h"

namespace lr {

class Engine;

/// The level editor: pieces are laid on a long ground, ridden by the test rider and saved.
inline constexpr const char* kLevelEditorSceneName = "LevelEditor";

void registerLevelEditorScene(Engine& engine, const ContentConfig& config);

}  // namespace lr
