/*
 * Builds the request prefixes from one server root, whose trailing slashes are dropped so that the
 * joined paths hold a single one.
 */
#include "levels/level_server_address.h"

namespace lr {

void LevelServerAddress::setServer(std::string_view serverUrl) {
    std::string root(serverUrl);
    while (!root.empty() && root.back() == '/') root.pop_back();
    base = root + "/apps/glidoras/";
    playCountUrl = root + "/totalplayed.php?levelname=";
}

void LevelServerAddress::clear() {
    base.clear();
    playCountUrl.clear();
}

}  // namespace lr
