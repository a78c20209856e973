#pragma once

#include "content/content_config.h"

namespace lr {

class Engine;

/// Registers every scene (by name and build position) and every prefab path of the game.
void registerContent(Engine& engine, const ContentConfig& config);

}  // namespace lr
