/*
 * Turns the argument strings into a GameOptions, and works out the default folders and the clock's
 * seed. parseGameOptions sets the defaults, then walks the arguments once from left to right, so a
 * repeated flag's later value replaces the earlier one. Its two lambdas fetch and convert the
 * argument after a flag, while the small checkers above it judge the text. The first mistake, or a
 * request for help or the version, ends the walk with nothing returned, and whether error or help
 * was filled tells the caller which it was.
 */
#include "app/game/game_options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <type_traits>

#include "lanerider_version.h"

namespace lr {
namespace {

constexpr const char* kUsage =
    "usage: lanerider [--headless] [--scene NAME] [--autoplay] [--seconds N] [--seed N]\n"
    "                 [--data-dir DIR] [--level-server URL] [--race-server HOST:PORT]\n"
    "                 [--screenshot FILE --at SECONDS] [--bench-frames N] [--summary]\n"
    "                 [--window WxH] [--config FILE] [--host-race] [--dev] [--level FILE]\n"
    "                 [--analytics-url URL] [--race-trace FILE] [--version] [--help]\n"
    "                 [--race ai|quick|friends|invite:NAME|join:CODE|invitations]\n"
    "The flags are described in lanerider(6).\n";

// What a friend's name or a room code may hold: letters, digits and (in a name) blanks.
bool plainText(std::string_view text, bool blanks) {
    // Needed before the loop below: all_of is true for an empty range, so a bare "join:" would
    // otherwise pass. The limit counts bytes, 1 to 16.
    if (text.empty() || text.size() > 16) return false;
    return std::all_of(text.begin(), text.end(), [&](char c) {
        // isalnum is undefined for negative values, which a signed char holds for bytes above 127,
        // hence the cast.
        return std::isalnum(static_cast<unsigned char>(c)) || (blanks && c == ' ');
    });
}

bool raceKindValid(std::string_view v) {
    if (v == "ai" || v == "quick" || v == "friends" || v == "invitations") return true;
    // The prefix is cut off by its length and only the rest is judged: "invite:Ann Lee" passes,
    // while "join:AB 12" fails because a code takes no blanks.
    if (v.starts_with(kJoinPrefix))
        return plainText(v.substr(std::string_view(kJoinPrefix).size()), false);
    if (v.starts_with(kInvitePrefix))
        return plainText(v.substr(std::string_view(kInvitePrefix).size()), true);
    return false;
}

// Smaller than any phone held either way; larger than any screen made.
constexpr int kSmallestWindowSide = 200;
constexpr int kLargestWindowSide = 16384;

// --seconds and --at past this are mistakes, not runs anyone waits for: a headless run counts
// its frames in a long, and a million seconds (eleven days) of frames still fits with room.
constexpr double kMaxSeconds = 1e6;

template <class T>
bool parseNumber(const std::string& text, T& out) {
    // from_chars stops at the first character it cannot use, so the text counts only when all of
    // it was read: "12" passes, "12x" does not. A leading blank or plus sign, an empty text and a
    // number too large for T fail as well.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// "1280x720" or "720X1280": two whole numbers of screen points within the limits above.
std::optional<glm::ivec2> parseWindowSize(const std::string& text) {
    // Split at the first x: "1280x720x2" leaves "720x2" for the height, which parseNumber refuses.
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return std::nullopt;
    glm::ivec2 size;
    if (!parseNumber(text.substr(0, x), size.x) || !parseNumber(text.substr(x + 1), size.y))
        return std::nullopt;
    // Both limits are inclusive, so 200x200 fits and 199x720 does not. Zero and negative sides,
    // which parseNumber lets through, end here too.
    const bool fits = size.x >= kSmallestWindowSide && size.y >= kSmallestWindowSide &&
                      size.x <= kLargestWindowSide && size.y <= kLargestWindowSide;
    return fits ? std::optional(size) : std::nullopt;
}

}  // namespace

std::filesystem::path defaultConfigFile() {
    // A variable that is set but empty counts as unset; otherwise the path would start at
    // "lanerider" in the current folder.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "lanerider" / "config.json";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".config" / "lanerider" / "config.json";
    }
    return "lanerider-config.json";
}

std::uint64_t seedFromClock() {
    // The remainder keeps the fastest-changing digits, at most twelve of them: a count of
    // 1700000000123456789 gives 123456789.
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    // Kept to what a player can type back in after --seed and JSON carries exactly.
    return static_cast<std::uint64_t>(ticks) % 1'000'000'000'000ull;
}

bool splitHostPort(const std::string& text, std::string& host, std::uint16_t& port) {
    // The last colon divides host from port, so the colons inside a bracketed IPv6 address stay
    // with the host: "[::1]:7777" gives "[::1]", then "::1" once the brackets are off.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos) return false;
    host = text.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    // Read as an int, so 70000 reaches the range check and the cast below cannot cut anything off.
    // When this returns false, host may already have been overwritten but port is untouched.
    int number = 0;
    if (host.empty() || !parseNumber(text.substr(colon + 1), number) || number < 1 ||
        number > 65535)
        return false;
    port = static_cast<std::uint16_t>(number);
    return true;
}

std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "lanerider";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "lanerider";
    }
    return "lanerider-data";
}

std::filesystem::path defaultStateDir() {
    if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "lanerider";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "state" / "lanerider";
    }
    // The same relative folder as defaultDataDir falls back to, so with none of the variables set
    // the log and the data share it.
    return "lanerider-data";
}

std::optional<GameOptions> parseGameOptions(const std::vector<std::string>& args,
                                            std::string& error, std::string& help) {
    GameOptions o;
    o.dataDir = defaultDataDir();
    o.logDir = defaultStateDir();
    o.config = defaultConfigFile();
    // Kept apart from screenshotAt, whose default of 0 is also a legal --at value and so cannot
    // show whether the flag was given.
    bool atGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Steps i on to the argument it returns, so the loop carries on after it. The flag
        // reference was bound before the step and still names the flag in messages. Null means the
        // arguments ran out and error is already filled, so callers just return.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = flag + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        auto number = [&](const char* what, auto& out) {
            const std::string* v = value(what);
            if (!v) return false;
            using T = std::remove_reference_t<decltype(out)>;
            bool ok = parseNumber(*v, out);
            // Signed covers int and double here. The seed is unsigned, and from_chars itself
            // refuses a minus sign for it.
            if constexpr (std::is_signed_v<T>) ok = ok && out >= 0;
            // from_chars takes "inf" and "nan"; neither is a time to stop at.
            if constexpr (std::is_floating_point_v<T>)
                ok = ok && std::isfinite(out) && out <= kMaxSeconds;
            if (!ok) {
                error = flag + " needs " + what + ", not \"" + *v + "\"";
                return false;
            }
            return true;
        };
        if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--autoplay") {
            o.autoplay = true;
        } else if (flag == "--summary") {
            o.summary = true;
        } else if (flag == "--host-race") {
            o.hostRace = true;
        } else if (flag == "--dev") {
            o.dev = true;
        } else if (flag == "--scene") {
            const std::string* v = value("a scene name");
            if (!v) return std::nullopt;
            o.scene = *v;
        } else if (flag == "--seconds") {
            // Parsed into a local, so the optional in the options is set only once the number has
            // passed.
            double s = 0;
            if (!number("a number of seconds from 0 to 1000000", s)) return std::nullopt;
            o.seconds = s;
        } else if (flag == "--seed") {
            std::uint64_t seed = 0;
            if (!number("a whole number", seed)) return std::nullopt;
            o.seed = seed;
        } else if (flag == "--window") {
            const std::string* v = value("a size WxH");
            if (!v) return std::nullopt;
            o.window = parseWindowSize(*v);
            if (!o.window) {
                // One message serves both a malformed text and a side out of range, since
                // parseWindowSize returns nothing for either. The limits come from the constants,
                // so the wording follows them.
                error = "--window needs a size WxH in screen points, each side " +
                        std::to_string(kSmallestWindowSide) + " to " +
                        std::to_string(kLargestWindowSide) + ", not \"" + *v + "\"";
                return std::nullopt;
            }
        } else if (flag == "--config") {
            const std::string* v = value("a JSON file");
            if (!v) return std::nullopt;
            o.config = *v;
        } else if (flag == "--data-dir") {
            const std::string* v = value("a folder");
            if (!v) return std::nullopt;
            // An empty path would quietly mean the current folder.
            if (v->empty()) {
                error = "--data-dir needs a folder, not an empty name";
                return std::nullopt;
            }
            // The log moves with the data, replacing the state folder set at the top.
            o.dataDir = *v;
            o.logDir = *v;
        } else if (flag == "--level-server") {
            const std::string* v = value("a URL");
            if (!v) return std::nullopt;
            o.levelServer = *v;
        } else if (flag == "--race-server") {
            const std::string* v = value("HOST:PORT");
            if (!v) return std::nullopt;
            // The two parts serve only to prove that the text splits; the option keeps the text
            // whole.
            std::string host;
            std::uint16_t port = 0;
            if (!splitHostPort(*v, host, port)) {
                error =
                    "--race-server needs HOST:PORT with a port of 1 to 65535, not \"" + *v + "\"";
                return std::nullopt;
            }
            o.raceServer = *v;
        } else if (flag == "--level") {
            const std::string* v = value("a level text file");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--level needs a level text file, not an empty name";
                return std::nullopt;
            }
            o.level = *v;
        } else if (flag == "--analytics-url") {
            const std::string* v = value("an http(s):// address");
            if (!v) return std::nullopt;
            if (v->rfind("https://", 0) != 0 && v->rfind("http://", 0) != 0) {
                error = "--analytics-url needs an http(s):// address, not \"" + *v + "\"";
                return std::nullopt;
            }
            o.analyticsUrl = *v;
        } else if (flag == "--race") {
            const std::string* v =
                value("ai, quick, friends, invite:NAME, join:CODE or invitations");
            if (!v) return std::nullopt;
            if (!raceKindValid(*v)) {
                error =
                    "--race needs ai (computer riders), quick (a quick race on the race "
                    "server), friends, invite:NAME, join:CODE or invitations, not \"" +
                    *v + "\"";
                return std::nullopt;
            }
            o.race = *v;
        } else if (flag == "--race-trace") {
            const std::string* v = value("a file to write");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--race-trace needs a file to write, not an empty name";
                return std::nullopt;
            }
            o.raceTrace = *v;
        } else if (flag == "--screenshot") {
            const std::string* v = value("a PNG file name");
            if (!v) return std::nullopt;
            o.screenshot = *v;
        } else if (flag == "--at") {
            if (!number("a game time in seconds from 0 to 1000000", o.screenshotAt)) {
                return std::nullopt;
            }
            atGiven = true;
        } else if (flag == "--bench-frames") {
            int n = 0;
            if (!number("a number of frames", n)) return std::nullopt;
            o.benchFrames = n;
        } else if (flag == "--help" || flag == "-h") {
            // Arguments after this one are not looked at, while a mistake before it has already
            // returned. The error stays as the caller passed it.
            help = kUsage;
            return std::nullopt;
        } else if (flag == "--version") {
            // Adjacent string literals join at compile time, so LANERIDER_VERSION has to expand to
            // a literal.
            help = "lanerider " LANERIDER_VERSION "\n";
            return std::nullopt;
        } else {
            error = "unknown flag \"" + flag + "\"\n" + kUsage;
            return std::nullopt;
        }
    }
    // Checked after the walk, so --at may stand before or after --screenshot.
    if (atGiven && !o.screenshot) {
        error = "--at goes with --screenshot FILE";
        return std::nullopt;
    }
    return o;
}

}  // namespace lr
