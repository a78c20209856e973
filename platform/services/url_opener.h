#pragma once

#include <string>
#include <vector>

#include "platform/core/engine_system.h"

namespace lr {

class Log;

/// Opens a web page in the platform's browser. This base opens nothing: it keeps the
/// addresses asked for (tests, headless runs); the desktop's opener hands them to the system.
/// Only http and https addresses are let through, so a stored or configured text can never
/// start some other handler.
class UrlOpener : public EngineSystem {
public:
    /// Opens `address` when it is an http(s) address; otherwise logs why not.
    void open(const std::string& address, Log& log);
    /// Every address opened so far (let through and launched), oldest first.
    const std::vector<std::string>& opened() const { return opened_; }

protected:
    /// Hands a checked address to the platform; false when it refused.
    virtual bool launch(const std::string& /*address*/) { return true; }

private:
    std::vector<std::string> opened_;
};

}  // namespace lr
