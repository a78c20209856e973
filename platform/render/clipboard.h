#pragma once

#include <string>
#include <string_view>

namespace lr {

/// The system clipboard through SDL while a window's video system runs; without one (headless,
/// tests) a copy kept in the process, so what was "copied" can still be read back.
class Clipboard {
public:
    /// Puts `text` on the clipboard. False (with the reason in `why`) when SDL refused it; the
    /// process copy is kept either way.
    static bool setText(std::string_view text, std::string* why = nullptr);
    /// What setText last put there, in this process.
    static const std::string& lastText();
};

}  // namespace lr
