#pragma once

#include "content/content_config.h"

namespace lr {

class Engine;
class SceneRegistry;

inline constexpr const char* kRunSceneName = "TGame_singleplayer";
/// After the splash (0) and the menu (1): the menus and the relay lead here.
inline constexpr int kRunSceneBuildIndex = 2;

class Loopingtrack;

/// The street a run or a race is ridden on: physics, camera, light, display, the run-up, the
/// track with its pieces and pick-ups (and, for a run, the missions). Returns the track.
Loopingtrack& buildRunStreet(Engine& engine, const ContentConfig& config, bool race);

/// Registers the endless run and the resources it creates while running.
void registerRunScene(Engine& engine, const ContentConfig& config);

}  // namespace lr
