#pragma once

#include <chrono>
#include <string>

namespace lr {

/// What a finished HTTP request gave.
struct HttpResponse {
    /// The answer's status code; 0 when no answer arrived (refused, timed out, cancelled).
    long status = 0;
    /// The answer's body as received, whatever the status.
    std::string body;
    /// Empty on success. A transport failure (no connection, a time limit, a body past the
    /// client's cap) gives curl's reason; a status of 400 and above gives "HTTP <status>".
    std::string error;

    bool ok() const { return error.empty(); }
};

/// The time limits every request runs under, so a dead server never holds a page. Real time:
/// a request runs on the client's worker whatever the game's clock does.
struct HttpLimits {
    std::chrono::milliseconds connect{5000};  ///< until the connection stands
    std::chrono::milliseconds total{20000};   ///< the whole request, answer included
};

}  // namespace lr
