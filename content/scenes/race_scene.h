#pragma once

#include "content/content_config.h"

namespace lr {

class Engine;

inline constexpr const char* kRaceSceneName = "TGame";

/// Registers the race: the fixed ten-piece course, the finish "TheEnd", the podium, the
/// riders of the match manager's tables and the results page.
void registerRaceScene(Engine& engine, const ContentConfig& config);

}  // namespace lr
