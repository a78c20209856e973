#pragma once

#include <SDL.h>

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

namespace lr {

class Log;

/// How to open the game's window.
struct WindowDef {
    std::string title = "Lanerider";
    int width = 1280;  ///< in screen points (pixels on a normal-density screen)
    int height = 720;
    bool fullscreen = false;
    /// Wait for the display's refresh when swapping. Benchmarks turn it off.
    bool vsync = true;
    /// Keep the window off screen (tests); it still has a full GL surface.
    bool hidden = false;
};

/// The SDL2 window with its GL 3.3 core context. Init and shutdown are mirrored: the
/// constructor brings up SDL video, the window and the context; the destructor takes them
/// down in reverse. Everything that owns GL objects must be gone before the Window is.
///
/// pollEvents() handles what belongs to the window (F11 and Alt+Enter toggle fullscreen,
/// focus changes, a phone's app going to the background and back, close requests) and hands
/// every event to the listeners (input, interface).
class Window {
public:
    /// Opens the window, or returns null with a log line saying why (no display, no GL 3.3).
    static std::unique_ptr<Window> open(const WindowDef& def, Log& log);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// For the interface backend. Owned by the Window.
    SDL_Window* sdlWindow() const { return window_; }
    SDL_GLContext glContext() const { return context_; }

    /// Size in screen points and in drawable pixels (larger on high-density screens).
    glm::ivec2 size() const;
    glm::ivec2 drawableSize() const;

    void setFullscreen(bool fullscreen);
    /// The windowed size in screen points; a full-screen window takes it when it goes back.
    void setSize(glm::ivec2 points);
    bool fullscreen() const { return fullscreen_; }
    bool hasFocus() const { return focused_; }
    /// Set once the user asked to close the window (or SDL_QUIT arrived).
    bool closeRequested() const { return closeRequested_; }

    using EventListener = std::function<void(const SDL_Event&)>;
    /// Every polled event goes to every listener, in the order added. Returns an id for
    /// removeEventListener.
    int addEventListener(EventListener listener);
    void removeEventListener(int id);
    /// Called with false when the window loses focus and true when it gets it back.
    void setFocusListener(std::function<void(bool)> listener) {
        focusListener_ = std::move(listener);
    }

    /// Drains SDL's queue. Call once a frame, before the game reads input.
    void pollEvents();
    void swap();

    /// The icon, drawn by code: 32×32 RGBA.
    static std::vector<std::uint8_t> iconPixels();

private:
    Window() = default;
    void handle(const SDL_Event& event);
    void setFocused(bool focused);

    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool fullscreen_ = false;
    bool focused_ = true;
    bool closeRequested_ = false;
    struct Listener {
        int id;
        EventListener fn;
    };
    std::vector<Listener> listeners_;
    int nextListenerId_ = 1;
    std::function<void(bool)> focusListener_;
};

}  // namespace lr
