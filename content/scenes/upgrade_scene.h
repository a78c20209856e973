#pragma once

#include "content/content_config.h"

namespace lr {

class Engine;

/// The board store: the board row on its stand, the power-up stall, and the way on to a run.
inline constexpr const char* kUpgradeSceneName = "Upgrade";

void registerUpgradeScene(Engine& engine, const ContentConfig& config);

}  // namespace lr
