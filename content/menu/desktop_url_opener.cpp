/*
 * launch() is true when SDL reports 0, its success value. ensureUrlOpener() keeps an opener that
 * is already there, so the window system must come first for the desktop one to be chosen.
 */
#include "content/menu/desktop_url_opener.h"

#include <SDL.h>

#include <memory>

#include "platform/core/engine.h"
#include "platform/render/window_system.h"

namespace lr {

bool DesktopUrlOpener::launch(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

void ensureUrlOpener(Engine& engine) {
    if (engine.system<UrlOpener>()) return;
    if (engine.system<WindowSystem>()) {
        engine.addSystem(std::make_unique<DesktopUrlOpener>());
    } else {
        engine.addSystem(std::make_unique<UrlOpener>());
    }
}

}  // namespace lr
