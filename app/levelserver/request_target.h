#pragma once

#include <string>
#include <string_view>

#include "app/levelserver/http_message.h"

namespace lr::levelserver {

/// Longest request target (path and query) taken; a longer one is refused before decoding.
inline constexpr std::size_t kMaxTargetBytes = 4096;
/// Most query parameters taken from one target.
inline constexpr std::size_t kMaxQueryParams = 32;

/// Percent-decodes `text`; with `plusIsSpace` (query strings) '+' becomes a space. A '%' not
/// followed by two hex digits is kept as it is, so every input decodes to something.
std::string percentDecode(std::string_view text, bool plusIsSpace);

/// Splits an origin-form target ("/path?a=1&b=2") into the request's decoded path and query.
/// False (the request is then refused with 400) for a target that does not start with '/',
/// is longer than kMaxTargetBytes or has more than kMaxQueryParams parameters.
bool parseRequestTarget(std::string_view target, HttpRequest& request);

}  // namespace lr::levelserver
