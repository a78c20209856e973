/*
 * Turns keys into names and names back into keys through one table indexed by the key's number, so
 * its entries must stand in the enum's order.
 */
#include "platform/input/key_names.h"

#include <array>

namespace lr {
namespace {

// In the order of the Key enum.
constexpr std::array<std::string_view, static_cast<int>(Key::kCount)> kNames = {
    "Left",      "Right",      "Up",        "Down",   "A",         "D",          "W",
    "S",         "Space",      "Enter",     "Escape", "Backspace", "F11",        "Left Alt",
    "P",         "M",          "B",         "C",      "E",         "F",          "G",
    "H",         "I",          "J",         "K",      "L",         "N",          "O",
    "Q",         "R",          "T",         "U",      "V",         "X",          "Y",
    "Z",         "0",          "1",         "2",      "3",         "4",          "5",
    "6",         "7",          "8",         "9",      "Tab",       "Left Shift", "Right Shift",
    "Left Ctrl", "Right Ctrl", "Right Alt", "Pad Up", "Pad Down",  "Pad Left",   "Pad Right",
    "Pad A",     "Pad B",      "Pad X",     "Pad Y",  "Pad Start", "Pad Back",
};

}  // namespace

std::string_view keyName(Key key) {
    const auto i = static_cast<std::size_t>(key);
    // Key::kCount or a value beyond it gives "?" instead of a read past the table.
    return i < kNames.size() ? kNames[i] : std::string_view("?");
}

std::optional<Key> keyNamed(std::string_view name) {
    // The match is exact, case included: "Space" is found at index 8 and gives Key::Space, while
    // "space" gives nothing.
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<Key>(i);
    }
    return std::nullopt;
}

}  // namespace lr
