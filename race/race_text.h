#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lr {

/// The texts inside race messages: fields joined by "_", whole numbers, and positions as the
/// vector text "(x, y, z)" with two decimals and "." as the decimal point, whatever the locale.
/// Every reader refuses what is not exactly its form and never throws.
struct RaceText {
    RaceText() = delete;

    /// "(12.50, 0.00, 840.25)". A coordinate that would read back as -0.00 is written 0.00.
    static std::string formatVector(const glm::vec3& v);
    /// The first and the last character dropped, the rest split at "," into three decimal
    /// numbers, each allowed blanks before it; nothing for any other text or for a number
    /// that is not finite.
    static std::optional<glm::vec3> parseVector(std::string_view text);
    /// A finite decimal number and nothing else ("12.50", "-3"; not "", "1e", "nan").
    static std::optional<float> parseNumber(std::string_view text);
    /// A whole decimal number and nothing else ("-3" and "12" read; "", "1.5", "2x" do not).
    static std::optional<int> parseWhole(std::string_view text);
    /// Splits at every "_"; "a__b" gives three parts, the middle one empty.
    static std::vector<std::string> split(std::string_view text);
    /// `bytes` for a log line: printable ASCII kept, anything else as \xNN, at most 80 shown.
    static std::string forLog(std::string_view bytes);
};

/// The vector text of a position, as the race messages carry it.
inline std::optional<glm::vec3> parseVectorText(std::string_view text) {
    return RaceText::parseVector(text);
}

}  // namespace lr
