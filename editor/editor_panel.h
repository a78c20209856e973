#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/ui/gui_rect.h"

namespace lr {

/// One of the inventory's piece panels: a row of piece buttons under the editor's button bar,
/// drawn in the interface pass. The panel object's world Y says where it is: 0 in view, and
/// the row slides up out of the screen as Y goes to 1.5 (the inventory tweens it).
class EditorPanel : public Component {
public:
    /// The piece buttons on this panel, by number (button0..button19), in drawing order.
    std::vector<int> buttons;

    std::string typeName() const override { return "EditorPanel"; }
    void onGui() override;

    /// The rectangle of the `slot`-th button of a panel in view on a W x H screen.
    static GuiRect slotRect(int slot, int w, int h);
    /// The height of the button bar over the panels, pixels.
    static float barHeight(int w, int h);
    /// The size of one piece button, pixels.
    static float buttonSize(int w, int h);
};

}  // namespace lr
