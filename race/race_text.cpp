/*
 * Writes and reads the small texts that race messages are made of, and makes received bytes
 * printable for the log. The number readers build on std::from_chars and the writer on
 * std::to_chars, neither of which looks at the locale or throws on bad input. parseVector and
 * parseNumber share parseDecimal and differ in the blanks they let through. No state is kept
 * between calls.
 */
#include "race/race_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace lr {

namespace {

void appendFixed2(std::string& out, float value) {
    // Rounded to hundredths first, so a tiny negative does not come out as "-0.00".
    double v = std::round(static_cast<double>(value) * 100.0) / 100.0;
    // -0.0 compares equal to 0.0, so the assignment only drops the sign: -0.004 rounds to -0.0 and
    // is written 0.00.
    if (v == 0.0) v = 0.0;
    // A finite float has at most 39 digits before the point, so with sign, point and two decimals
    // it fits.
    char buffer[64];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 2);
    if (ec == std::errc()) out.append(buffer, end);
}

std::optional<float> parseDecimal(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    if (text.front() == '+') return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Reading must stop exactly at the end of the text, which refuses "1.5x" and a trailing blank.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // from_chars also accepts "inf" and "nan", hence the finite test. The bound lies below the
    // largest float, about 3.4e38, so the cast cannot overflow.
    if (!std::isfinite(value) || std::abs(value) > 3.0e38) return std::nullopt;
    return static_cast<float>(value);
}

}  // namespace

std::string RaceText::formatVector(const glm::vec3& v) {
    std::string out = "(";
    appendFixed2(out, v.x);
    out += ", ";
    appendFixed2(out, v.y);
    out += ", ";
    appendFixed2(out, v.z);
    out += ")";
    return out;
}

std::optional<glm::vec3> RaceText::parseVector(std::string_view text) {
    if (text.size() < 2) return std::nullopt;
    std::string_view inner = text.substr(1, text.size() - 2);
    glm::vec3 v{0.0f};
    for (int axis = 0; axis < 3; ++axis) {
        const std::size_t comma = inner.find(',');
        const bool last = axis == 2;
        // The first two axes need a comma after them and the third must have none: "(1, 2)" is
        // refused at the second axis, "(1, 2, 3, 4)" at the third.
        if (last != (comma == std::string_view::npos)) return std::nullopt;
        const auto value = parseDecimal(last ? inner : inner.substr(0, comma));
        if (!value) return std::nullopt;
        v[axis] = *value;
        if (!last) inner.remove_prefix(comma + 1);
    }
    return v;
}

std::optional<float> RaceText::parseNumber(std::string_view text) {
    // parseDecimal would skip leading blanks, which are allowed only within a vector.
    if (!text.empty() && text.front() == ' ') return std::nullopt;
    return parseDecimal(text);
}

std::optional<int> RaceText::parseWhole(std::string_view text) {
    int value = 0;
    if (text.empty() || text.front() == '+') return std::nullopt;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::vector<std::string> RaceText::split(std::string_view text) {
    std::vector<std::string> parts;
    for (;;) {
        const std::size_t at = text.find('_');
        // At the last field `at` is npos and substr takes all that is left, so even an empty text
        // gives one part.
        parts.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

std::string RaceText::forLog(std::string_view bytes) {
    constexpr std::size_t kShown = 80;
    std::string out;
    for (std::size_t i = 0; i < bytes.size() && i < kShown; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // A backslash is escaped too, as \x5c, so the characters \x41 in a message cannot pass for
        // an escaped byte.
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    if (bytes.size() > kShown) out += "...";
    return out;
}

}  // namespace lr
