#include "platform/core/process_clock.h"

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace lr {
namespace {

/// The process's start in milliseconds on the boot-time clock: field 22 of /proc/self/stat,
/// counted after the command name, which may itself hold spaces and parentheses.
std::optional<double> startOnBootClockMs() {
    std::ifstream in("/proc/self/stat");
    std::string stat;
    if (!std::getline(in, stat)) return std::nullopt;
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) return std::nullopt;
    std::istringstream fields(stat.substr(nameEnd + 1));
    // Fields 3 (state) to 21 come first.
    std::string skipped;
    for (int field = 3; field <= 21; ++field) fields >> skipped;
    unsigned long long ticks = 0;
    if (!(fields >> ticks)) return std::nullopt;
    const long perSecond = sysconf(_SC_CLK_TCK);
    if (perSecond <= 0) return std::nullopt;
    return 1000.0 * static_cast<double>(ticks) / static_cast<double>(perSecond);
}

double bootClockMs() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return 1000.0 * static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

double msSinceProcessStart() {
    static const std::optional<double> start = startOnBootClockMs();
    if (start) return bootClockMs() - *start;
    static const auto firstCall = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - firstCall)
        .count();
}

}  // namespace lr
