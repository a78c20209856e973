/*
 * Tests names and identifiers byte by byte against fixed ASCII ranges, whatever the locale, and
 * escapes arbitrary text for output; the functions share no state.
 */
#include "app/raceserver/display_name.h"

namespace lr::raceserver {
namespace {

bool isAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

bool isValidDisplayName(std::string_view name) {
    if (name.empty() || name.size() > 16) return false;
    bool anyVisible = false;
    for (char c : name) {
        if (!isAsciiAlnum(c) && c != ' ') return false;
        anyVisible = anyVisible || c != ' ';
    }
    return anyVisible;
}

bool isValidServiceId(std::string_view id) {
    if (id.empty() || id.size() > 64) return false;
    for (char c : id) {
        if (!isAsciiAlnum(c) && c != '_') return false;
    }
    return true;
}

std::string printable(std::string_view text) {
    std::string out;
    // Unsigned, so that a byte such as 0xC3 shifts to index 12 of kHex; as a negative char it
    // would index outside the table.
    for (unsigned char c : text.substr(0, 64)) {
        // The backslash is escaped too, as \x5c, so typed text that looks like an escape stays
        // distinct from a real one.
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    if (text.size() > 64) out += "...";
    return out;
}

}  // namespace lr::raceserver
