/*
 * Turns stored entries into a checked settings value and writes changed settings back. Reading
 * starts from the defaults, and a stored value replaces its default only after its type and range
 * have been checked; a refused one is logged and the default stays. Key bindings are gathered
 * apart and taken over as one set, since they must also agree with each other. Writing compares
 * against an earlier copy of the settings, so untouched entries are left as they are.
 */
#include "game/game_settings.h"

#include <array>
#include <charconv>
#include <variant>

#include "platform/core/frame_pacer.h"
#include "platform/core/log.h"
#include "platform/input/key_names.h"
#include "platform/store/key_value_store.h"

namespace lr {
namespace {

constexpr std::array<BoundAction, 5> kActions = {BoundAction::Left, BoundAction::Right,
                                                 BoundAction::Jump, BoundAction::Slide,
                                                 BoundAction::Pause};

// Pause leaves the switch and returns below it, so every path gives a key.
std::string_view storeKeyOf(BoundAction action) {
    switch (action) {
        case BoundAction::Left:
            return GameSettings::KeyLeftKey;
        case BoundAction::Right:
            return GameSettings::KeyRightKey;
        case BoundAction::Jump:
            return GameSettings::KeyJumpKey;
        case BoundAction::Slide:
            return GameSettings::KeySlideKey;
        case BoundAction::Pause:
            break;
    }
    return GameSettings::KeyPauseKey;
}

/// Reads the setting stored under `key`, keeping `value` (the default) when there is none
/// and saying so when what is there cannot be one.
class SettingReader {
public:
    SettingReader(const KeyValueStore& store, Log& log) : store_(store), log_(log) {}

    // On entry `value` holds the default, and it is overwritten only by an int that passes
    // `valid`. A missing entry is normal on a first run and is not logged.
    void integer(std::string_view key, int& value, bool (*valid)(int)) {
        const auto* stored = find(key);
        if (!stored) return;
        const int* i = std::get_if<int>(stored);
        if (i && valid(*i)) {
            value = *i;
        } else {
            reject(key, i ? std::to_string(*i) : "a text", std::to_string(value));
        }
    }

    // Null means either no entry or one of the wrong type; only the second is logged. The caller
    // checks what the text says and calls reject() itself.
    const std::string* text(std::string_view key, std::string_view fallback) {
        const auto* stored = find(key);
        if (!stored) return nullptr;
        const std::string* t = std::get_if<std::string>(stored);
        if (!t) reject(key, "a number", fallback);
        return t;
    }

    void reject(std::string_view key, std::string_view what, std::string_view fallback) {
        log_.write("Settings: \"" + std::string(key) + "\" holds " + std::string(what) +
                   ", which is no value of it; playing with " + std::string(fallback));
    }

private:
    const KeyValueStore::Value* find(std::string_view key) {
        const auto& values = store_.values();
        const auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second;
    }

    const KeyValueStore& store_;
    Log& log_;
};

bool isVolume(int v) {
    return v >= 0 && v <= 100;
}
bool isFlag(int v) {
    return v == 0 || v == 1;
}
// Only the listed caps pass, not the range between them: 45 is refused although 30 and 60 are
// caps.
bool isCap(int v) {
    for (const int cap : FramePacer::kCaps)
        if (v == cap) return true;
    return false;
}
// The automatic value 0 lies below the lowest scale, so it needs its own test: 0 and 50 pass, 49
// does not.
bool isScale(int v) {
    return v == GameSettings::kAutomaticScale || (v >= GameSettings::kLowestScale && v <= 100);
}
bool isSensitivity(int v) {
    return v >= 50 && v <= 200;
}

void readKeys(SettingReader& reader, KeyBindings& keys) {
    // Starts with the default keys, so an action whose entry is missing or refused keeps its
    // default while the others are read.
    GameSettings chosen;
    for (const BoundAction action : kActions) {
        const std::string_view fallback = keyName(chosen.keyFor(action));
        const std::string* name = reader.text(storeKeyOf(action), fallback);
        if (!name) continue;
        const std::optional<Key> key = keyNamed(*name);
        if (key && GameSettings::bindable(*key)) {
            chosen.keyFor(action) = *key;
        } else {
            reader.reject(storeKeyOf(action), "\"" + *name + "\"", fallback);
        }
    }
    // One key for two moves cannot be what the page stored: trust none of them.
    for (std::size_t i = 0; i < kActions.size(); ++i) {
        // A clash can also come from a default: if only the left entry is stored and it names the
        // default right key, both actions end up on one key.
        for (std::size_t j = i + 1; j < kActions.size(); ++j) {
            if (chosen.keyFor(kActions[i]) == chosen.keyFor(kActions[j])) {
                reader.reject(storeKeyOf(kActions[j]), "a key bound twice",
                              "the default keys for every move");
                // `keys` has not been touched yet, so returning here leaves the caller's defaults
                // in force.
                return;
            }
        }
    }
    keys = chosen.keys;
}

}  // namespace

GameSettings GameSettings::read(const KeyValueStore& store, Log& log) {
    GameSettings s;
    SettingReader reader(store, log);
    reader.integer(MusicVolumeKey, s.musicVolume, isVolume);
    reader.integer(EffectsVolumeKey, s.effectsVolume, isVolume);
    // The flag passes through an int because that is how it is stored. A refused entry leaves the
    // int at the default, which then converts back unchanged.
    int fullscreen = s.fullscreen ? 1 : 0;
    reader.integer(FullscreenKey, fullscreen, isFlag);
    s.fullscreen = fullscreen == 1;
    if (const std::string* size = reader.text(WindowSizeKey, sizeText(s.windowSize))) {
        if (const auto parsed = parseSize(*size)) {
            s.windowSize = *parsed;
        } else {
            reader.reject(WindowSizeKey, "\"" + *size + "\"", sizeText(s.windowSize));
        }
    }
    reader.integer(FrameCapKey, s.frameCap, isCap);
    reader.integer(RenderScaleKey, s.renderScale, isScale);
    reader.integer(SwipeSensitivityKey, s.swipeSensitivity, isSensitivity);
    readKeys(reader, s.keys);
    return s;
}

// An entry is written when its setting changed or when the store has none. A refused entry
// therefore survives: a stored volume of 500 reads as 100, and while the player leaves it at 100
// the 500 stays.
void GameSettings::writeChanges(const GameSettings& before, KeyValueStore& store) const {
    const auto write = [&](std::string_view key, int now, int was) {
        if (now != was || !store.hasKey(key)) store.setInt(key, now);
    };
    write(MusicVolumeKey, musicVolume, before.musicVolume);
    write(EffectsVolumeKey, effectsVolume, before.effectsVolume);
    write(FullscreenKey, fullscreen ? 1 : 0, before.fullscreen ? 1 : 0);
    if (windowSize != before.windowSize || !store.hasKey(WindowSizeKey))
        store.setText(WindowSizeKey, sizeText(windowSize));
    write(FrameCapKey, frameCap, before.frameCap);
    write(RenderScaleKey, renderScale, before.renderScale);
    write(SwipeSensitivityKey, swipeSensitivity, before.swipeSensitivity);
    // Exchanging two keys changes both actions, so both entries are written.
    for (const BoundAction action : kActions) {
        if (keyFor(action) != before.keyFor(action) || !store.hasKey(storeKeyOf(action)))
            store.setText(storeKeyOf(action), keyName(keyFor(action)));
    }
}

std::string GameSettings::sizeText(glm::ivec2 size) {
    return std::to_string(size.x) + "x" + std::to_string(size.y);
}

// Cuts at the first 'x' and needs a whole number on each side. "1280x720" gives 1280 and 720;
// "1280x720x2" fails because parsing "720x2" stops before its end. Empty or overflowing numbers
// fail too.
std::optional<glm::ivec2> GameSettings::parseSize(std::string_view text) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    glm::ivec2 size;
    const auto number = [](std::string_view digits, int& out) {
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
        return ec == std::errc() && end == digits.data() + digits.size() && !digits.empty();
    };
    if (!number(text.substr(0, x), size.x) || !number(text.substr(x + 1), size.y))
        return std::nullopt;
    // Both limits are inclusive and each axis is tested by itself. Negative numbers parse, but are
    // refused here.
    if (size.x < kSmallestWindow.x || size.y < kSmallestWindow.y || size.x > kLargestWindow.x ||
        size.y > kLargestWindow.y)
        return std::nullopt;
    return size;
}

// Used by both readKeys and rebind, so a reserved key can't get in through the store either.
bool GameSettings::bindable(Key key) {
    return isKeyboardKey(key) && key != Key::Escape && key != Key::Enter && key != Key::F11 &&
           key != Key::LeftAlt && key != Key::RightAlt;
}

Key& GameSettings::keyFor(BoundAction action) {
    switch (action) {
        case BoundAction::Left:
            return keys.left;
        case BoundAction::Right:
            return keys.right;
        case BoundAction::Jump:
            return keys.jump;
        case BoundAction::Slide:
            return keys.slide;
        case BoundAction::Pause:
            break;
    }
    return keys.pause;
}

// The copy is not const, so this calls the other overload rather than itself. The key is returned
// by value, as the copy ends here.
Key GameSettings::keyFor(BoundAction action) const {
    GameSettings copy = *this;
    return copy.keyFor(action);
}

bool GameSettings::rebind(BoundAction action, Key key) {
    if (!bindable(key)) return false;
    // A reference, so it still shows the old key during the loop. With Left on A and Right on D,
    // binding Left to D first gives Right the A, then Left the D. Assigning first would leave both
    // on D.
    Key& mine = keyFor(action);
    for (const BoundAction other : kActions) {
        if (other != action && keyFor(other) == key) keyFor(other) = mine;
    }
    mine = key;
    return true;
}

}  // namespace lr
