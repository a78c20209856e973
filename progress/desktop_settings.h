#pragma once

#include <glm/vec2.hpp>
#include <optional>

#include "game/game_settings.h"
#include "platform/core/component.h"

namespace lr {

class Engine;

/// Keeps the player's settings for the whole process and makes them so: the two volumes on
/// the sound buses, full screen and the window's size, the frame-rate cap, the 3D view's
/// scale (or the governor that picks one), the key bindings and the swipe sensitivity. What
/// the machine lacks (a window, a sound device) is skipped, so a headless game reads and
/// keeps the same settings.
///
/// Found or made by Instance(), like the sound players; it survives scene loads. A window
/// sent to or from full screen by F11 or Alt+Enter is stored as the player's choice too.
class DesktopSettings : public Component {
public:
    static DesktopSettings& Instance(Engine& engine);

    void awake() override;
    void onDestroy() override;
    void update() override;
    std::string typeName() const override { return "DesktopSettings"; }

    const GameSettings& settings() const { return settings_; }
    /// Stores what differs from the settings now and applies it at once.
    void change(const GameSettings& next);
    /// For this process only (a --window flag): a window of `size`, whatever is stored.
    void holdWindow(glm::ivec2 size);

private:
    void apply();
    void applyWindow();

    static inline DesktopSettings* instance_ = nullptr;
    GameSettings settings_;
    std::optional<glm::ivec2> heldWindow_;
    std::optional<bool> windowWasFullscreen_;
};

}  // namespace lr
