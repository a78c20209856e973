#pragma once

#include <string_view>

#include "platform/core/engine_system.h"

namespace lr {

/// The phone's game service as components use it: achievements for now. It is an engine
/// system, so a component reaches it with `engine().system<GameServices>()`; a program or test
/// adds the backend it wants once, at start-up.
class GameServices : public EngineSystem {
public:
    /// Unlocks the achievement `id` (an identifier the game defines) with the service's
    /// completion notice. Unlocking one that is already unlocked changes nothing. Main thread
    /// only.
    virtual void unlockAchievement(std::string_view id) = 0;
};

}  // namespace lr
