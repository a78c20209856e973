#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levels/user_level.h"

namespace lr {

/// One page of a server level list: a JSON object whose "alldata" array holds one object per
/// level with the string members "uname", "levelname", "played" and, optionally, "stars" (a
/// decimal integer written as a string). Other members are ignored.
namespace level_list_page {

enum class Outcome {
    Read,         ///< every row appended
    NotAnObject,  ///< the body is not a JSON object: nothing appended
    NoRows,       ///< the object has no "alldata" array: nothing appended
    BadStars,     ///< a "stars" that is not a whole number: the rows before it appended
};

struct Result {
    Outcome outcome = Outcome::Read;
    std::string why;  ///< for the log when not Read
};

/// Appends the page's rows to `into` in array order. A row member that is missing or not a
/// string reads as empty text; a missing "stars" leaves the row's 5. Never throws.
Result read(std::string_view body, std::vector<UserLevel>& into);

/// `text` as a 32-bit decimal integer: blanks around it, an optional sign, digits. False when
/// it is not one or does not fit.
bool readWholeNumber(std::string_view text, std::int32_t& out);

}  // namespace level_list_page
}  // namespace lr
