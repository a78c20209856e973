/*
 * Renders a list page by appending to one string, after summing an estimate of the final size so
 * that the string seldom has to grow. Names go through an escaping helper and numbers through a
 * quoting one, and the entries keep the order of the input. An empty list gives an empty "alldata"
 * array.
 */
#include "app/levelserver/list_page_json.h"

#include <charconv>
#include <string_view>

namespace lr::levelserver {

namespace {

// Room for one entry's punctuation and numbers besides its two names.
constexpr std::size_t kEntryOverhead = 96;

void appendString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else if (byte >= 0x80) {
            // Works per byte, not per character, so a two-byte UTF-8 letter turns into two
            // replacement characters.
            out += "\\ufffd";
        } else {
            out += c;
        }
    }
    out += '"';
}

void appendNumberString(std::string& out, std::int64_t value) {
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out += '"';
    out.append(digits, end);
    out += '"';
}

}  // namespace

std::string listPageJson(const std::vector<ListedLevel>& levels) {
    std::size_t size = 16;
    for (const ListedLevel& level : levels)
        size += level.uname.size() + level.levelname.size() + kEntryOverhead;
    std::string out;
    out.reserve(size);
    out += "{\"alldata\":[";
    bool first = true;
    for (const ListedLevel& level : levels) {
        if (!first) out += ',';
        first = false;
        out += "{\"uname\":";
        appendString(out, level.uname);
        out += ",\"levelname\":";
        appendString(out, level.levelname);
        out += ",\"played\":";
        appendNumberString(out, level.played);
        out += ",\"stars\":";
        appendNumberString(out, level.stars);
        out += '}';
    }
    out += "]}";
    return out;
}

}  // namespace lr::levelserver
