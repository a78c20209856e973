/*
 * Opens an SDL window with a GL context and turns SDL's event queue into window state and listener
 * calls. open() works in stages and records each one in the new Window, so the destructor can undo
 * a partial start as well as a full one. After that, pollEvents() passes each event through
 * handle(), which updates the close, focus and fullscreen state, and then to the listeners.
 */
#include "platform/render/window.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace lr {

std::unique_ptr<Window> Window::open(const WindowDef& def, Log& log) {
    // Owned from the first step, so each early return below runs the destructor and releases what
    // was already started.
    std::unique_ptr<Window> w(new Window());  // private constructor
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log.write(std::string("Window: no video (") + SDL_GetError() +
                  "); run with --headless or under xvfb-run");
        return nullptr;
    }
    w->videoStarted_ = true;
    // The attributes must be set before SDL_CreateWindow, since SDL picks the window's pixel
    // format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= def.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    w->window_ = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(def.width, 1), std::max(def.height, 1), flags);
    if (!w->window_) {
        log.write(std::string("Window: cannot create the window (") + SDL_GetError() + ")");
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        log.write(std::string("Window: no OpenGL 3.3 core context (") + SDL_GetError() +
                  "); Mesa's llvmpipe (libgl1-mesa-dri) provides one");
        return nullptr;
    }
    // The swap interval and the glGetString calls below act on the current context, so this comes
    // first.
    SDL_GL_MakeCurrent(w->window_, w->context_);
    SDL_GL_SetSwapInterval(def.vsync ? 1 : 0);

    std::vector<std::uint8_t> icon = iconPixels();
    // The surface borrows the vector's memory, so `icon` must outlive it. A row is 32 * 4 = 128
    // bytes. If creation fails, the window simply opens without this icon.
    if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(icon.data(), 32, 32, 32, 32 * 4,
                                                            SDL_PIXELFORMAT_RGBA32)) {
        SDL_SetWindowIcon(w->window_, s);
        SDL_FreeSurface(s);
    }
    if (def.fullscreen) w->setFullscreen(true);
    log.write(std::string("Window: ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) +
              ", OpenGL " + reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return w;
}

Window::~Window() {
    // The context goes before its window, and the window before the video subsystem.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::size() const {
    glm::ivec2 s(0);
    SDL_GetWindowSize(window_, &s.x, &s.y);
    return s;
}

glm::ivec2 Window::drawableSize() const {
    glm::ivec2 s(0);
    SDL_GL_GetDrawableSize(window_, &s.x, &s.y);
    return s;
}

void Window::setFullscreen(bool fullscreen) {
    // Desktop fullscreen keeps the display mode: no flicker, and Alt+Tab behaves.
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
        // Recorded only when SDL reports success, so the next toggle in handle() starts from the
        // real state.
        fullscreen_ = fullscreen;
    }
}

void Window::setSize(glm::ivec2 points) {
    if (points.x <= 0 || points.y <= 0 || points == size()) return;
    SDL_SetWindowSize(window_, points.x, points.y);
}

int Window::addEventListener(EventListener listener) {
    // Ids count up and are not handed out again on removal, so removing the same id twice cannot
    // hit a later listener.
    listeners_.push_back({nextListenerId_, std::move(listener)});
    return nextListenerId_++;
}

void Window::removeEventListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Window::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Runs first, so listeners already see the new focus and close state.
        handle(event);
        // A listener must not add or remove listeners from inside its call, as that changes the
        // vector being walked.
        for (const Listener& l : listeners_) l.fn(event);
    }
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            closeRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setFocused(false);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setFocused(true);
            break;
        // A phone sends the app to the background without a focus event first.
        case SDL_APP_WILLENTERBACKGROUND:
            setFocused(false);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            setFocused(true);
            break;
        case SDL_KEYDOWN: {
            // Ignores auto-repeat, or holding F11 would keep flipping between the modes.
            if (event.key.repeat) break;
            const SDL_Keycode key = event.key.keysym.sym;
            const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
            if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
                setFullscreen(!fullscreen_);
            }
            break;
        }
        default:
            break;
    }
}

void Window::setFocused(bool focused) {
    // The listener hears changes only: a background event followed by a focus loss gives one call.
    // As focused_ starts true, a first focus gain is silent.
    if (focused == focused_) return;
    // Stored before the call, so hasFocus() agrees with the value the listener receives.
    focused_ = focused;
    if (focusListener_) focusListener_(focused);
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
}

std::vector<std::uint8_t> Window::iconPixels() {
    // A skateboard deck seen from above on an orange disc: readable at 16 and 32 pixels.
    constexpr int kSize = 32;
    // Starts fully transparent, which is what the corners outside the disc keep.
    std::vector<std::uint8_t> px(kSize * kSize * 4, 0);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) - 16,
                        dy = (static_cast<float>(y) + 0.5f) - 16;
            const float r = std::sqrt(dx * dx + dy * dy);
            std::uint8_t* p = &px[static_cast<std::size_t>((y * kSize + x) * 4)];
            if (r > 15.5f) continue;
            p[0] = 245, p[1] = 130, p[2] = 30, p[3] = 255;
            // The deck: a rounded bar on the diagonal.
            const float along = (dx + dy) * 0.7071f, across = (dx - dy) * 0.7071f;
            // along and across are the offsets turned by 45 degrees, with 0.7071 keeping lengths
            // unchanged: dx = dy = 4 gives about 5.66 and 0. ends is how far the pixel lies past
            // the straight part, 8 to either side.
            const float ends = std::max(std::abs(along) - 8.0f, 0.0f);
            // Within 4 of that straight part, so the bar is 8 wide and 24 long with round ends.
            if (std::sqrt(ends * ends + across * across) < 4.0f) p[0] = 30, p[1] = 30, p[2] = 40;
            // Wheels.
            for (float w : {-7.0f, 7.0f}) {
                for (float side : {-5.0f, 5.0f}) {
                    const float wx = along - w, wy = across - side;
                    // The wheels have a radius of about 1.7 and sit 5 from the centre line, so
                    // they straddle the deck's edge at 4. Drawn last, they cover it; alpha is
                    // already set by the disc.
                    if (wx * wx + wy * wy < 3.0f) p[0] = 250, p[1] = 240, p[2] = 220;
                }
            }
        }
    }
    return px;
}

}  // namespace lr
