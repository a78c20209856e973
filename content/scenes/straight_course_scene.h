#pragma once

#include "content/content_config.h"

namespace lr {

class Engine;

inline constexpr const char* kStraightCourseSceneName = "StraightCourse";

/// Registers "StraightCourse": the straight endless course with its five scenery themes,
/// ridden by the straight-track rider (with `--autoplay`, by its autopilot), and the course's
/// power-up templates.
void registerStraightCourseScene(Engine& engine, const ContentConfig& config);

}  // namespace lr
