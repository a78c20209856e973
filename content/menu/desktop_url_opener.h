#pragma once

#include "platform/services/url_opener.h"

namespace lr {

class Engine;

/// Opens checked web addresses in the desktop's browser through SDL (which asks the system's
/// own opener, xdg-open on Linux, without a shell in between).
class DesktopUrlOpener : public UrlOpener {
protected:
    bool launch(const std::string& address) override;
};

/// Adds the opener that fits the program: the desktop's when a window is open, otherwise one
/// that only records (headless runs and tests must never start a browser).
void ensureUrlOpener(Engine& engine);

}  // namespace lr
