#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/ui/gui_style.h"

namespace lr {

/// One message in the middle of an otherwise empty screen: what the game shows in its window
/// when it cannot start (another copy holds the data folder) before it exits.
class MessageScreen : public Component {
public:
    /// The text shown; set before the first frame.
    std::string text;

    void start() override;
    void onGui() override;

private:
    GuiStyle style_;
};

}  // namespace lr
