#pragma once

#include <cstddef>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace lr {

/// The debug log: free-text lines with no levels. Lines are kept in memory (the newest
/// kKeptLines) so tests can read them, echoed to stderr when asked, and appended to a file
/// when one is set.
///
/// A "contract error" is a line about a mistake in the game's own wiring (a named handler
/// that does not exist, a prefab path nobody registered). It is logged like any line and
/// also counted, so tests fail on it instead of letting it scroll by.
class Log {
public:
    static constexpr std::size_t kKeptLines = 20000;

    /// An empty log that echoes nothing and writes no file.
    Log();
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    /// Keeps `line` (dropping the oldest past kKeptLines), echoes it and appends it to the
    /// file, flushed at once so a crash loses nothing. Main thread only.
    void write(std::string_view line);
    /// write(), counted as a contract error.
    void contractError(std::string_view line);

    /// Appends every later line to this file (created if missing). An unusable path is
    /// reported as a line and otherwise ignored.
    void setFile(const std::filesystem::path& path);
    /// Echoes every later line to stderr, or stops.
    void setEcho(bool echo) { echo_ = echo; }

    /// The kept lines, oldest first; valid until the next write.
    const std::deque<std::string>& lines() const { return lines_; }
    /// Whether any kept line holds `text`, and how many do.
    bool contains(std::string_view text) const;
    std::size_t count(std::string_view text) const;
    /// Contract errors since the start or the last clear().
    int contractErrors() const { return contractErrors_; }
    /// Forgets the kept lines and the contract-error count; the file keeps what it has.
    void clear();

private:
    struct FileCloser {
        /// Closes the log file.
        void operator()(std::FILE* f) const { std::fclose(f); }
    };

    std::deque<std::string> lines_;
    std::unique_ptr<std::FILE, FileCloser> file_;
    int contractErrors_ = 0;
    bool echo_ = false;
};

}  // namespace lr
