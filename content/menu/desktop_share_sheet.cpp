/*
 * SDL returns 0 on success, which deliver() turns into true. A sheet already present is kept, so
 * the window system must be added before ensureShareSheet() for the clipboard to be used.
 */
#include "content/menu/desktop_share_sheet.h"

#include <SDL.h>

#include <memory>

#include "platform/core/engine.h"
#include "platform/render/window_system.h"

namespace lr {

bool DesktopShareSheet::deliver(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

void ensureShareSheet(Engine& engine) {
    if (engine.system<ShareSheet>()) return;
    if (engine.system<WindowSystem>()) {
        engine.addSystem(std::make_unique<DesktopShareSheet>());
    } else {
        engine.addSystem(std::make_unique<ShareSheet>());
    }
}

}  // namespace lr
