#pragma once

#include <string>
#include <string_view>

#include "platform/services/game_services.h"

namespace lr {

class Engine;

/// The game services of a build with no phone service: an unlock is kept in the saved-progress
/// store under "Achievement_<id>" = 1, so it survives the process and shows in the run summary.
/// Needs the engine's StoreSystem (platform/store/store_system.h) by the first unlock.
class StoredGameServices : public GameServices {
public:
    static constexpr std::string_view kKeyPrefix = "Achievement_";

    explicit StoredGameServices(Engine& engine) : engine_(engine) {}

    /// Writes the unlock once; an empty id is a wiring fault, logged and ignored.
    void unlockAchievement(std::string_view id) override;
    bool isUnlocked(std::string_view id) const;

    /// The store key that records `id`.
    static std::string keyFor(std::string_view id);

private:
    Engine& engine_;
};

}  // namespace lr
