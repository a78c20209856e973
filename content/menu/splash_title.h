#pragma once

namespace lr {

class Engine;

/// The start-up screen's picture: the game's name in neon over the night sky.
void buildSplashTitle(Engine& engine);

}  // namespace lr
