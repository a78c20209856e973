#pragma once

#include <string_view>

namespace lr {

/// The e-mail check of the level pages.
class emailValidator {
public:
    /// False for an empty text; otherwise whether it is name@domain with a known top-level
    /// domain (com, edu, info, gov, int, mil, net, org, biz, name, museum, coop, aero, pro, tv
    /// or any two letters), in any case.
    static bool isValid(std::string_view text);
};

}  // namespace lr
