#include "levels/email_validator.h"

#include <regex>
#include <string>

namespace lr {

namespace {

// The stored pattern ignores white space, so its line break and indent are dropped here; the
// check is for letters in either case, as the pattern's classes already allow.
const std::regex& pattern() {
    static const std::regex compiled(
        "^[-a-zA-Z0-9][-.a-zA-Z0-9]*@[-.a-zA-Z0-9]+(\\.[-.a-zA-Z0-9]+)*\\."
        "(com|edu|info|gov|int|mil|net|org|biz|name|museum|coop|aero|pro|tv|[a-zA-Z]{2})$");
    return compiled;
}

}  // namespace

bool emailValidator::isValid(std::string_view text) {
    if (text.empty()) return false;
    return std::regex_match(std::string(text), pattern());
}

}  // namespace lr
