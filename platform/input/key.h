#pragma once

namespace lr {

/// The keys the game reads. The window backend maps its own key codes onto these.
enum class Key {
    Left,
    Right,
    Up,
    Down,
    A,
    D,
    W,
    S,
    Space,
    Enter,
    Escape,
    Backspace,
    F11,
    LeftAlt,
    P,
    M,
    kCount
};

}  // namespace lr
