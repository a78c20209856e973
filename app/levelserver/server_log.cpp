#include "app/levelserver/server_log.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

namespace lr::levelserver {

namespace {

// Longest line written, so one request cannot fill the log with one line.
constexpr std::size_t kMaxLineBytes = 1024;

// Control bytes, DEL and non-ASCII bytes become \xNN, and a backslash becomes \\: a decoded path
// holding a line break cannot forge a second line, and no escape sequence reaches an operator's
// terminal (bytes past 0x7F too: a lone 0x9B is an escape on 8-bit terminals).
void appendEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    const std::size_t limit = out.size() + kMaxLineBytes;
    for (const char c : text) {
        if (out.size() >= limit) {
            out += "...";
            return;
        }
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else if (c == '\\') {
            out += "\\\\";
        } else {
            out += c;
        }
    }
}

}  // namespace

void ServerLog::line(std::string_view text) {
    if (quiet_) return;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stamp[32];
    const std::size_t n = std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &utc);
    std::string out(stamp, n);
    char ms[8];
    std::snprintf(ms, sizeof ms, ".%03dZ ", static_cast<int>(millis));
    out += ms;
    appendEscaped(out, text);
    out += '\n';
    std::lock_guard lock(mutex_);
    // One write(2) per line: stderr is unbuffered and lines must not tear under threads.
    const ssize_t ignored = ::write(STDERR_FILENO, out.data(), out.size());
    (void)ignored;
}

}  // namespace lr::levelserver
