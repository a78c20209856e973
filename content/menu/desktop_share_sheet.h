#pragma once

#include "platform/services/share_sheet.h"

namespace lr {

class Engine;

/// A desktop's share sheet: the text goes to the clipboard (through SDL), for the player to
/// paste wherever they share things.
class DesktopShareSheet : public ShareSheet {
public:
    std::string doneNote() const override { return "Copied to the clipboard"; }

protected:
    bool deliver(const std::string& text) override;
};

/// Adds the share sheet that fits the program: the desktop's when a window is open, otherwise
/// one that only records (headless runs and tests must leave the clipboard alone).
void ensureShareSheet(Engine& engine);

}  // namespace lr
