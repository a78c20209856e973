#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lr {

/// The analytics folder on disk: one file of JSON lines per day ("2026-12-30.jsonl", UTC),
/// and "sent.cursor", how far the collector has taken them. Touched only by the analytics
/// worker thread.
class AnalyticsFolder {
public:
    /// Where the collector has taken the events up to: everything before `offset` of `file`,
    /// and every file whose name sorts before it.
    struct Cursor {
        std::string file;
        std::uintmax_t offset = 0;
    };
    /// Whole lines after a cursor, and the cursor just past them.
    struct Batch {
        std::vector<std::string> lines;
        Cursor end;
    };

    explicit AnalyticsFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& path() const { return folder_; }
    /// The day file for a moment: "YYYY-MM-DD.jsonl", the UTC date.
    static std::string dayFileName(std::chrono::system_clock::time_point t);

    /// Makes the folder and checks it takes writes; false with the reason in `why`.
    bool prepare(std::string& why) const;
    /// Appends one line (a newline is added) to `file`; false with the reason in `why`.
    bool append(const std::string& file, const std::string& line, std::string& why) const;
    /// Removes the day files older than `keepDays` days before `now`'s date.
    void prune(std::chrono::system_clock::time_point now, int keepDays) const;
    /// The day files there are, oldest first.
    std::vector<std::string> dayFiles() const;

    /// The stored cursor; the start of everything when there is none or it is unreadable.
    Cursor readCursor() const;
    /// Stores the cursor whole or not at all (written aside, then renamed over).
    bool writeCursor(const Cursor& cursor) const;
    /// Up to `maxLines` whole lines after `from`, across day files in order. A line still
    /// being written (no newline yet) is left for later.
    Batch nextBatch(const Cursor& from, std::size_t maxLines) const;

private:
    std::filesystem::path folder_;
};

}  // namespace lr
