/*
 * Stores event lines in one file per UTC day and hands them back in order from a cursor. append()
 * adds to a day's file, nextBatch() reads whole lines after a cursor, and writeCursor() records
 * how far a reader got. File names are zero-padded dates, so comparing them as strings compares
 * the days; nextBatch(), dayFiles() and the cursor all rely on that. Offsets count bytes, which is
 * why day files are written and read in binary mode.
 */
#include "platform/services/analytics_folder.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <system_error>

namespace lr {
namespace {

namespace fs = std::filesystem;
namespace chr = std::chrono;

// Not a name dayOf() accepts, so dayFiles() does not list it and prune() leaves it alone.
constexpr const char* kCursorFile = "sent.cursor";
constexpr const char* kDaySuffix = ".jsonl";

/// The date of a day file's name, or nothing when it is not one ("2026-12-30.jsonl").
std::optional<chr::sys_days> dayOf(const std::string& name) {
    int y = 0;
    unsigned m = 0;
    unsigned d = 0;
    char tail[8] = {};
    // A day name has 4+1+2+1+2+6 = 16 characters. The length test is needed because %6s stops
    // after six characters and would miss anything behind the suffix.
    if (name.size() != 16 || std::sscanf(name.c_str(), "%4d-%2u-%2u%6s", &y, &m, &d, tail) != 4 ||
        std::string(tail) != kDaySuffix)
        return std::nullopt;
    const chr::year_month_day date{chr::year{y}, chr::month{m}, chr::day{d}};
    // Rejects dates that scan well but do not exist, such as 2026-02-30.
    if (!date.ok()) return std::nullopt;
    return chr::sys_days{date};
}

}  // namespace

std::string AnalyticsFolder::dayFileName(chr::system_clock::time_point t) {
    const chr::year_month_day date{chr::floor<chr::days>(t)};
    char name[32];
    std::snprintf(name, sizeof name, "%04d-%02u-%02u%s", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  kDaySuffix);
    return name;
}

bool AnalyticsFolder::prepare(std::string& why) const {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        why = "cannot make " + folder_.string() + ": " + ec.message();
        return false;
    }
    // A folder can exist and still refuse writes, so a small file is really written and flushed to
    // find out.
    const fs::path probe = folder_ / ".probe";
    std::ofstream out(probe, std::ios::trunc);
    if (!out || !(out << "ok") || !out.flush()) {
        why = folder_.string() + " does not take writes";
        return false;
    }
    // Closed before the removal, since Windows does not delete a file that is open.
    out.close();
    fs::remove(probe, ec);
    return true;
}

bool AnalyticsFolder::append(const std::string& file, const std::string& line,
                             std::string& why) const {
    // Binary mode keeps the newline one byte long on every platform, as the offsets in nextBatch()
    // assume. The line itself must hold no newline, or it would be read back as two.
    std::ofstream out(folder_ / file, std::ios::app | std::ios::binary);
    if (!out) {
        // The folder went (or was never made): make it again rather than lose the event.
        std::error_code ec;
        fs::create_directories(folder_, ec);
        out.open(folder_ / file, std::ios::app | std::ios::binary);
    }
    // One write of the whole line, so a line is either there with its newline or still
    // unfinished at the end, which the uploader leaves alone.
    const std::string whole = line + "\n";
    // The flush brings a write error out here, where it can be reported, rather than in the
    // stream's destructor, where it would be lost.
    if (!out || !out.write(whole.data(), static_cast<std::streamsize>(whole.size())) ||
        !out.flush()) {
        why = "cannot write " + (folder_ / file).string();
        return false;
    }
    return true;
}

// The boundary day itself stays: on 2026-12-30 with keepDays 7, the file of 12-23 is kept and that
// of 12-22 goes. A failed removal is ignored, and the file is tried again at the next prune.
void AnalyticsFolder::prune(chr::system_clock::time_point now, int keepDays) const {
    const chr::sys_days oldestKept = chr::floor<chr::days>(now) - chr::days{keepDays};
    for (const std::string& name : dayFiles()) {
        if (dayOf(name).value() >= oldestKept) continue;
        std::error_code ec;
        fs::remove(folder_ / name, ec);
    }
}

std::vector<std::string> AnalyticsFolder::dayFiles() const {
    std::vector<std::string> names;
    std::error_code ec;
    // A missing or unreadable folder sets ec, which ends the loop and gives an empty list instead
    // of an exception.
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (it->is_regular_file(ec) && dayOf(name)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

AnalyticsFolder::Cursor AnalyticsFolder::readCursor() const {
    std::ifstream in(folder_ / kCursorFile);
    Cursor cursor;
    std::string file;
    std::uintmax_t offset = 0;
    // Both fields must read and the name must be a real day; otherwise the default cursor is
    // returned.
    if (in >> file >> offset && dayOf(file)) cursor = {file, offset};
    return cursor;
}

bool AnalyticsFolder::writeCursor(const Cursor& cursor) const {
    const fs::path aside = folder_ / (std::string(kCursorFile) + ".new");
    {
        // The inner scope closes the stream before the rename. If any step fails, the previous
        // cursor file is still in place.
        std::ofstream out(aside, std::ios::trunc);
        if (!out || !(out << cursor.file << ' ' << cursor.offset << '\n') || !out.flush())
            return false;
    }
    std::error_code ec;
    fs::rename(aside, folder_ / kCursorFile, ec);
    return !ec;
}

AnalyticsFolder::Batch AnalyticsFolder::nextBatch(const Cursor& from, std::size_t maxLines) const {
    Batch batch;
    // With no whole line to take, the end equals the start, so storing it would move nothing.
    batch.end = from;
    for (const std::string& name : dayFiles()) {
        if (name < from.file) continue;
        std::ifstream in(folder_ / name, std::ios::binary);
        // The offset belongs to the cursor's own file; later files are read from their first byte.
        // If that file has been pruned, reading simply goes on with the next day.
        std::uintmax_t offset = name == from.file ? from.offset : 0;
        in.seekg(static_cast<std::streamoff>(offset));
        std::string line;
        // The count is tested before getline(), so no line is read and then left out of the batch.
        while (batch.lines.size() < maxLines && std::getline(in, line)) {
            if (in.eof()) break;  // no newline after it: still being written
            // The 1 is the newline getline() removed: a 40 byte line at offset 100 ends at 141.
            // This must come before the move, which empties the line.
            offset += line.size() + 1;
            batch.lines.push_back(std::move(line));
            batch.end = {name, offset};
        }
        if (batch.lines.size() >= maxLines) break;
    }
    return batch;
}

}  // namespace lr
