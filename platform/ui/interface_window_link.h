#pragma once

#include <SDL.h>

namespace lr {

class InterfaceSystem;
class Window;

/// Ties the interface to the game's window: typed text from SDL's text events goes to the
/// focused field, and SDL's text input (the on-screen keyboard on a phone) is on only while
/// a field has the focus. The Window must outlive it.
class InterfaceWindowLink {
public:
    InterfaceWindowLink(Window& window, InterfaceSystem& interface);
    ~InterfaceWindowLink();
    InterfaceWindowLink(const InterfaceWindowLink&) = delete;
    InterfaceWindowLink& operator=(const InterfaceWindowLink&) = delete;

    /// After each interface pass: whether a field has the focus now.
    void setTextInputWanted(bool wanted);

private:
    void handle(const SDL_Event& event);

    Window& window_;
    InterfaceSystem& interface_;
    int listenerId_;
    bool textInputOn_ = false;
};

}  // namespace lr
