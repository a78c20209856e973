#pragma once

#include <glm/vec2.hpp>

#include "platform/ui/gui_rect.h"

namespace lr {

/// Whether a touch at `pixel` (from the bottom-left of a screen `height` pixels high) lands on
/// a button the last interface pass drew, other than one drawn at `except`. The editor's touch
/// handling leaves such touches to the button, so tapping Undo or Duplicate does not first let
/// the selected piece go.
bool touchOnInterfaceButton(glm::vec2 pixel, int height, const GuiRect& except);

}  // namespace lr
