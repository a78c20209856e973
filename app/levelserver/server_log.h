#pragma once

#include <atomic>
#include <mutex>
#include <string_view>

namespace lr::levelserver {

/// The server's log: one line per call on stderr, prefixed with the UTC time. Each line is
/// written with one call so lines from worker threads never interleave. Control characters
/// are escaped (\xNN) and a line is cut after 1 KiB, so client text in a line can neither
/// forge lines nor reach a terminal. Callers keep secrets (owner tokens, query strings, the
/// database URI) out of what they pass.
class ServerLog {
public:
    static void line(std::string_view text);
    static void setQuiet(bool quiet) { quiet_ = quiet; }
    static bool quiet() { return quiet_; }

private:
    static inline std::atomic<bool> quiet_ = false;
    static inline std::mutex mutex_;
};

}  // namespace lr::levelserver
