#pragma once

#include <string>
#include <vector>

#include "platform/core/engine_system.h"

namespace lr {

/// The platform's way to share a line of text. This base shares nowhere: it keeps what it
/// was given (tests, headless runs); the desktop's copies it to the clipboard, which is what
/// a desktop offers in place of a phone's share sheet.
class ShareSheet : public EngineSystem {
public:
    /// Shares `text`; false when the platform refused it. Main thread.
    bool share(const std::string& text) {
        if (!deliver(text)) return false;
        shared_.push_back(text);
        return true;
    }
    /// Every text shared so far, oldest first.
    const std::vector<std::string>& shared() const { return shared_; }
    /// How the player is told it worked ("Copied to the clipboard").
    virtual std::string doneNote() const { return "Shared"; }

protected:
    virtual bool deliver(const std::string& /*text*/) { return true; }

private:
    std::vector<std::string> shared_;
};

}  // namespace lr
