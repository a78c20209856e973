/*
 * Stores copied text in the process first, then passes it to SDL's clipboard if video is running,
 * so a refusal there loses nothing here.
 */
#include "platform/render/clipboard.h"

#include <SDL.h>

namespace lr {

namespace {
std::string& processCopy() {
    static std::string copy;
    return copy;
}
}  // namespace

bool Clipboard::setText(std::string_view text, std::string* why) {
    processCopy() = std::string(text);
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return true;
    if (SDL_SetClipboardText(processCopy().c_str()) == 0) return true;
    if (why) *why = SDL_GetError();
    return false;
}

const std::string& Clipboard::lastText() {
    return processCopy();
}

}  // namespace lr
