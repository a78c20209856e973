/*
 * Sends each line through write(), which keeps it in a bounded deque and copies it to stderr and
 * the file when those are on. contractError() counts first, and searches read only the kept lines.
 */
#include "platform/core/log.h"

namespace lr {

Log::Log() = default;
Log::~Log() = default;

void Log::write(std::string_view line) {
    if (lines_.size() == kKeptLines) lines_.pop_front();
    lines_.emplace_back(line);
    // A string_view need not end in a null, so its length is passed as the precision.
    if (echo_) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    if (file_) {
        std::fprintf(file_.get(), "%.*s\n", static_cast<int>(line.size()), line.data());
        std::fflush(file_.get());
    }
}

void Log::contractError(std::string_view line) {
    ++contractErrors_;
    write(line);
}

void Log::setFile(const std::filesystem::path& path) {
    file_.reset(std::fopen(path.c_str(), "a"));
    if (!file_) write("log: cannot append to " + path.string() + "; logging to memory only");
}

bool Log::contains(std::string_view text) const {
    return count(text) > 0;
}

std::size_t Log::count(std::string_view text) const {
    std::size_t n = 0;
    for (const auto& line : lines_) {
        // A line that holds the text twice counts once.
        if (line.find(text) != std::string::npos) ++n;
    }
    return n;
}

void Log::clear() {
    lines_.clear();
    contractErrors_ = 0;
}

}  // namespace lr
