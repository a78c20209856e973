/*
 * Turns one page of the server's level list into UserLevel rows, checking the parse, then the
 * array, then each row's members, so that bad input ends in an Outcome instead of an exception.
 * Rows go straight into the caller's vector, which is why a bad stars text leaves the earlier ones
 * there.
 */
#include "levels/level_list_page.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace lr::level_list_page {

namespace {

using Json = nlohmann::json;

std::string textMember(const Json& row, const char* name) {
    const auto found = row.find(name);
    if (found == row.end() || !found->is_string()) return {};
    return found->get<std::string>();
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

bool readWholeNumber(std::string_view text, std::int32_t& out) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    // The 64-bit sum may reach 2147483648, one past the largest 32-bit value, because
    // "-2147483648" needs that magnitude. Checking after each digit also keeps a very long digit
    // text from overflowing the sum.
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return false;
    }
    if (negative) value = -value;
    // Refuses the one magnitude the loop lets through too far: 2147483648 without a minus sign.
    if (value > std::numeric_limits<std::int32_t>::max() ||
        value < std::numeric_limits<std::int32_t>::min())
        return false;
    out = static_cast<std::int32_t>(value);
    return true;
}

Result read(std::string_view body, std::vector<UserLevel>& into) {
    // With exceptions turned off, a body that is not JSON comes back as a discarded value.
    const Json page = Json::parse(body, nullptr, false);
    if (page.is_discarded() || !page.is_object()) {
        return {Outcome::NotAnObject, "Failed to parse string, JSONObject == null"};
    }
    const auto rows = page.find("alldata");
    if (rows == page.end() || !rows->is_array()) {
        return {Outcome::NoRows, "List User leves not Availble Database empty..."};
    }
    for (const Json& row : *rows) {
        UserLevel level;
        if (row.is_object()) {
            level.uname = textMember(row, "uname");
            level.levelname = textMember(row, "levelname");
            level.played = textMember(row, "played");
            if (row.contains("stars")) {
                // A stars member that is present but not a string reads as empty text, which is no
                // number, so it ends the page as BadStars.
                const std::string stars = textMember(row, "stars");
                if (!readWholeNumber(stars, level.stars)) {
                    return {Outcome::BadStars,
                            "stars \"" + stars.substr(0, 32) + "\" is not a whole number"};
                }
            }
        } else {
            // An entry that is not an object still adds a row, with empty texts and the default
            // stars.
            level.uname.clear();
            level.levelname.clear();
            level.played.clear();
        }
        into.push_back(std::move(level));
    }
    return {};
}

}  // namespace lr::level_list_page
