#include "app/game/config_file.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/log.h"

namespace lr {
namespace {

constexpr const char* kMoreGamesKey = "more_games_url";
// Longer than any page address needs; a longer one is a mistake or an attack.
constexpr std::size_t kLongestUrl = 2048;

// The browser is handed this address as it stands, so only a plain https page will do.
bool acceptableUrl(const std::string& url) {
    if (url.rfind("https://", 0) != 0 || url.size() <= 8 || url.size() > kLongestUrl) return false;
    for (const char c : url) {
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f)
            return false;
    }
    return true;
}

}  // namespace

ConfigFile ConfigFile::read(const std::filesystem::path& path, Log& log) {
    ConfigFile config;
    std::ifstream in(path);
    if (!in) return config;
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    const std::string where = "configuration " + path.string() + ": ";
    if (json.is_discarded() || !json.is_object()) {
        log.write(where + "not a JSON object; every setting keeps its default");
        return config;
    }
    const auto url = json.find(kMoreGamesKey);
    if (url == json.end()) return config;
    if (!url->is_string() || !acceptableUrl(url->get<std::string>())) {
        log.write(where + "\"" + kMoreGamesKey +
                  "\" must be an https:// address without spaces; MORE GAMES stays hidden");
        return config;
    }
    config.moreGamesUrl = url->get<std::string>();
    return config;
}

}  // namespace lr
