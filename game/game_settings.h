#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/input/input.h"

namespace lr {

class KeyValueStore;
class Log;

/// The five things a player binds a key to.
enum class BoundAction { Left, Right, Jump, Slide, Pause };

/// The player's settings as the store keeps them, one key each, with the values a first run
/// plays with. Reading checks every value: one the game could not have written (out of range,
/// the wrong type, a key name no key has) reads as its default, with a log line, and the
/// store keeps what it holds until the player changes that setting.
struct GameSettings {
    static constexpr std::string_view MusicVolumeKey = "SettingMusicVolume";
    static constexpr std::string_view EffectsVolumeKey = "SettingEffectsVolume";
    static constexpr std::string_view FullscreenKey = "SettingFullscreen";
    static constexpr std::string_view WindowSizeKey = "SettingWindowSize";
    static constexpr std::string_view FrameCapKey = "SettingFrameCap";
    static constexpr std::string_view RenderScaleKey = "SettingRenderScale";
    static constexpr std::string_view SwipeSensitivityKey = "SettingSwipeSensitivity";
    static constexpr std::string_view KeyLeftKey = "SettingKeyLeft";
    static constexpr std::string_view KeyRightKey = "SettingKeyRight";
    static constexpr std::string_view KeyJumpKey = "SettingKeyJump";
    static constexpr std::string_view KeySlideKey = "SettingKeySlide";
    static constexpr std::string_view KeyPauseKey = "SettingKeyPause";

    /// Automatic: the largest scale that holds 60 frames a second.
    static constexpr int kAutomaticScale = 0;
    static constexpr int kLowestScale = 50;
    static constexpr glm::ivec2 kSmallestWindow{320, 240};
    static constexpr glm::ivec2 kLargestWindow{7680, 4320};

    int musicVolume = 100;    ///< 0..100
    int effectsVolume = 100;  ///< 0..100
    bool fullscreen = false;
    glm::ivec2 windowSize{1280, 720};   ///< screen points, while not full screen
    int frameCap = 0;                   ///< 0 (none), 30, 60 or 120
    int renderScale = kAutomaticScale;  ///< kAutomaticScale, or 50..100 percent
    int swipeSensitivity = 100;         ///< 50..200 percent
    KeyBindings keys;

    bool operator==(const GameSettings&) const = default;

    static GameSettings read(const KeyValueStore& store, Log& log);
    /// Stores every value that differs from `before` (each write its own transaction).
    void writeChanges(const GameSettings& before, KeyValueStore& store) const;

    /// "1280x720".
    static std::string sizeText(glm::ivec2 size);
    static std::optional<glm::ivec2> parseSize(std::string_view text);
    /// Escape, Enter, F11 and Alt keep their own jobs (back, confirm, full screen).
    static bool bindable(Key key);

    Key& keyFor(BoundAction action);
    Key keyFor(BoundAction action) const;
    /// Binds `key` to `action`. A key already bound to another action changes places with
    /// the action's old key, so no key ever does two things and none is left unbound. False,
    /// changing nothing, for a key that cannot be bound.
    bool rebind(BoundAction action, Key key);
};

}  // namespace lr
