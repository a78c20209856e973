#pragma once

#include <random>
#include <string>
#include <string_view>

namespace lr::raceserver {

/// Short codes friends read to each other to join one room.
class RoomCode {
public:
    /// Letters and digits with the pairs that are misread dropped (O/0, I/1); L is gone too
    /// because in many fonts it is hard to tell from I.
    static constexpr std::string_view kAlphabet = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
    static constexpr std::size_t kLength = 5;

    /// A fresh code drawn from `random`. Uniqueness is the caller's (it knows the open rooms).
    static std::string make(std::mt19937_64& random);
    /// A typed code as the server stores it: upper case with blanks and dashes dropped, so
    /// "ab cd-e" finds "ABCDE". Anything else outside the alphabet gives an empty text.
    static std::string normalise(std::string_view typed);
};

}  // namespace lr::raceserver
