#include "platform/ui/interface_window_link.h"

#include "platform/render/window.h"
#include "platform/ui/interface_system.h"

namespace lr {

InterfaceWindowLink::InterfaceWindowLink(Window& window, InterfaceSystem& interface)
    : window_(window),
      interface_(interface),
      listenerId_(window.addEventListener([this](const SDL_Event& e) { handle(e); })) {
    // SDL starts desktops with text input on; until a field is focused there is nothing to
    // type into, and on a phone it would keep the keyboard up.
    SDL_StopTextInput();
}

InterfaceWindowLink::~InterfaceWindowLink() {
    window_.removeEventListener(listenerId_);
    if (textInputOn_) SDL_StopTextInput();
}

void InterfaceWindowLink::setTextInputWanted(bool wanted) {
    if (wanted == textInputOn_) return;
    textInputOn_ = wanted;
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void InterfaceWindowLink::handle(const SDL_Event& event) {
    if (event.type == SDL_TEXTINPUT) interface_.injectText(event.text.text);
}

}  // namespace lr
