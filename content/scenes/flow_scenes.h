#pragma once

#include "content/content_config.h"

namespace lr {

class Engine;

/// The scenes that carry the player between screens: the relay "Loading" with its progress
/// bar, the game-mode screen "selectYourGameMode" (which hands single riders on to the store
/// at once), and "MainMenu" and "DM3DLevel-1Change", which lead back to the menu.
inline constexpr const char* kLoadingSceneName = "Loading";
inline constexpr const char* kGameModeSceneName = "selectYourGameMode";
inline constexpr const char* kMainMenuSceneName = "MainMenu";
inline constexpr const char* kFadeTargetSceneName = "DM3DLevel-1Change";

void registerFlowScenes(Engine& engine, const ContentConfig& config);

}  // namespace lr
