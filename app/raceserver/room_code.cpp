/*
 * Makes the short codes that lead players into friends rooms and normalises typed ones.
 */
#include "app/raceserver/room_code.h"

namespace lr::raceserver {

std::string RoomCode::make(std::mt19937_64& random) {
    // The upper bound is included, hence size minus one.
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::string code;
    for (std::size_t i = 0; i < kLength; ++i) code += kAlphabet[pick(random)];
    return code;
}

std::string RoomCode::normalise(std::string_view typed) {
    std::string code;
    for (char c : typed) {
        if (c == ' ' || c == '-') continue;
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (kAlphabet.find(c) == std::string_view::npos) return {};
        code += c;
    }
    // A wrong length is rejected too: "ABCD" gives an empty text.
    return code.size() == kLength ? code : std::string();
}

}  // namespace lr::raceserver
