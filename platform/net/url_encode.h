#pragma once

#include <string>
#include <string_view>

namespace lr {

/// `text` percent-encoded for a URL's query value or path segment: every byte but the
/// unreserved letters, digits and "-._~" becomes %XX (upper-case hex), a blank included.
std::string urlEncode(std::string_view text);

}  // namespace lr
