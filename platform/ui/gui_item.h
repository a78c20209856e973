#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "platform/ui/gui_rect.h"

namespace lr {

class Texture;

enum class GuiItemKind { Button, RepeatButton, Label, TextField, Texture };

/// One widget as the last interface pass drew it, for tests, the autopilot and tools that
/// check what the player sees.
struct GuiItem {
    GuiItemKind kind = GuiItemKind::Label;
    GuiRect rect;            ///< as given, before any rotation
    glm::vec2 center{0.0f};  ///< the rectangle's centre on screen, after rotation (top-left)
    std::string text;
    const Texture* texture = nullptr;  ///< the image or background it drew; may dangle later
    bool hovered = false;              ///< the pointer was over it
    bool held = false;                 ///< pressed on it and not yet released (fields: focused)
    bool fired = false;  ///< it returned true in some pass of this frame (a click, an edit...)
    bool rotated = false;
    unsigned id = 0;  ///< the widget's id (buttons), stable from pass to pass; 0 for none
};

}  // namespace lr
