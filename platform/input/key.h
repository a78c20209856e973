#pragma once

namespace lr {

/// The keys the game reads. The window backend maps its own key codes onto these; a game
/// controller's buttons come in as the Pad keys, so every reader of keys may hear a pad too.
/// New keys go before kFirstPadKey; key_names.cpp names each one.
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
    B,
    C,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    N,
    O,
    Q,
    R,
    T,
    U,
    V,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Tab,
    LeftShift,
    RightShift,
    LeftCtrl,
    RightCtrl,
    RightAlt,
    // A game controller, read through SDL's game-controller layer (the Xbox names).
    PadUp,
    PadDown,
    PadLeft,
    PadRight,
    PadA,
    PadB,
    PadX,
    PadY,
    PadStart,
    PadBack,
    Delete,
    kCount
};

constexpr Key kFirstPadKey = Key::PadUp;

/// A key on the keyboard, as opposed to a controller's button.
constexpr bool isKeyboardKey(Key key) {
    return static_cast<int>(key) < static_cast<int>(kFirstPadKey);
}

}  // namespace lr
