#pragma once

#include <string>
#include <vector>

#include "app/levelserver/level_store.h"

namespace lr::levelserver {

/// A list page as the game reads it: {"alldata":[{"uname":…,"levelname":…,"played":"…",
/// "stars":"…"}]}, every member a string. Written straight into one string: a page is built
/// on every list request, and a JSON tree of a hundred objects cost several times the
/// database's read of them. Always valid JSON, whatever a stored value holds: quotes,
/// backslashes and control characters are escaped, and a byte outside ASCII (which no checked
/// name has) becomes U+FFFD.
std::string listPageJson(const std::vector<ListedLevel>& levels);

}  // namespace lr::levelserver
