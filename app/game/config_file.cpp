/*
 * Turns JSON text into a ConfigFile, starting from defaults and overwriting one field for each key
 * that is known and passes its check. The read step loads the file and hands its text to the parse
 * step, which passes each key and value to readKey. That function looks the key up in a table
 * pairing it with a field, a check and the wording of its complaint, so adding a text setting
 * means adding a field and a table row. A bad value costs its own key and a log line, and the
 * other keys are still applied.
 */
#include "app/game/config_file.h"

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/game/game_options.h"
#include "platform/core/log.h"

namespace lr {
namespace {

// Longer than any address or key needs; a longer one is a mistake or an attack.
constexpr std::size_t kLongestUrl = 2048;
constexpr std::size_t kLongestKey = 256;

// Accepts bytes 0x21 to 0x7e, so a space, a tab or any UTF-8 byte of a non-ASCII letter fails. An
// empty text passes, as the loop finds nothing to reject.
bool printable(const std::string& text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f)
            return false;
    }
    return true;
}

bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0 && text.size() > std::char_traits<char>::length(prefix);
}

bool httpsPage(const std::string& url) {
    return startsWith(url, "https://") && url.size() <= kLongestUrl && printable(url);
}

bool webAddress(const std::string& url) {
    return (startsWith(url, "https://") || startsWith(url, "http://")) &&
           url.size() <= kLongestUrl && printable(url);
}

// Plain http only where nothing leaves the machine.
bool dataEndpoint(const std::string& url) {
    if (httpsPage(url)) return true;
    // An https address that failed above, say for its length, ends here too; what goes on is http
    // that passed the length and character checks.
    if (!webAddress(url) || !startsWith(url, "http://")) return false;
    for (const char* host : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        const std::size_t n = std::char_traits<char>::length(host);
        if (url.rfind(host, 0) == 0 && (url.size() == n || url[n] == ':' || url[n] == '/'))
            return true;
    }
    return false;
}

bool serverAddress(const std::string& text) {
    // Host and port are parsed just to see whether the text splits; GameApp::addRaceBridge splits
    // the stored text again for its own use.
    std::string host;
    std::uint16_t port = 0;
    return printable(text) && text.size() <= kLongestUrl && splitHostPort(text, host, port);
}

bool identifier(const std::string& text) {
    return text.size() <= kLongestKey && printable(text);
}

/// One key of the file: how its value is checked and where it goes.
struct TextKey {
    const char* name;
    // A pointer to member, so a single loop in readKey can write whichever field the row names.
    std::string ConfigFile::*field;
    std::function<bool(const std::string&)> check;
    // Completes the log line after "must be".
    const char* expected;
};

const std::vector<TextKey>& textKeys() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const std::vector<TextKey> keys = {
        {"more_games_url", &ConfigFile::moreGamesUrl, httpsPage, "an https:// address"},
        {"store_page_url", &ConfigFile::storePageUrl, httpsPage, "an https:// address"},
        {"privacy_url", &ConfigFile::privacyUrl, httpsPage, "an https:// address"},
        {"level_server", &ConfigFile::levelServer, webAddress, "an http(s):// address"},
        {"race_server", &ConfigFile::raceServer, serverAddress,
         "HOST:PORT with a port of 1 to 65535"},
        {"analytics_url", &ConfigFile::analyticsUrl, dataEndpoint,
         "an https:// address (http:// only to this machine)"},
        {"postback_url", &ConfigFile::postbackUrl, dataEndpoint,
         "an https:// address (http:// only to this machine)"},
        {"ad_primary_key", &ConfigFile::adPrimaryKey, identifier, "a key without spaces"},
        {"ad_interstitial_unit", &ConfigFile::adInterstitialUnit, identifier,
         "an id without spaces"},
        {"ad_secondary_key", &ConfigFile::adSecondaryKey, identifier, "a key without spaces"},
        {"ad_secondary_placement", &ConfigFile::adSecondaryPlacement, identifier,
         "an id without spaces"},
        {"engine_ad_key", &ConfigFile::engineAdKey, identifier, "a key without spaces"},
    };
    return keys;
}

constexpr const char* kTestModeKey = "ad_test_mode";

void readKey(ConfigFile& config, const std::string& key, const nlohmann::json& value,
             const std::string& where, Log& log) {
    // The one boolean setting; it is handled before the table, whose rows all hold text.
    if (key == kTestModeKey) {
        if (value.is_boolean()) {
            config.adTestMode = value.get<bool>();
        } else {
            log.write(where + "\"" + key + "\" must be true or false; it stays false");
        }
        return;
    }
    for (const TextKey& k : textKeys()) {
        if (key != k.name) continue;
        // An empty text is the default spelt out, and allowed for every key.
        if (value.is_string() &&
            (value.get<std::string>().empty() || k.check(value.get<std::string>()))) {
            config.*k.field = value.get<std::string>();
        } else {
            log.write(where + "\"" + key + "\" must be " + k.expected + "; it keeps its default");
        }
        // Leaving here keeps a known key, even a refused one, from being reported as unknown
        // below.
        return;
    }
    log.write(where + "unknown key \"" + key + "\"; ignored (see README.md for the keys)");
}

}  // namespace

ConfigFile ConfigFile::read(const std::filesystem::path& path, Log& log) {
    ConfigFile config;
    std::ifstream in(path);
    // A file that cannot be opened gives defaults without a log line, while an empty one opens,
    // fails to parse and is logged.
    if (!in) return config;
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), "configuration " + path.string() + ": ", log);
}

ConfigFile ConfigFile::parse(const std::string& text, const std::string& where, Log& log) {
    ConfigFile config;
    // The false turns exceptions off: malformed text comes back as a discarded value, tested next.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        log.write(where + "not a JSON object; every setting keeps its default");
        return config;
    }
    // The object holds each key once, in sorted order, so log lines follow the alphabet and not
    // the file.
    for (const auto& [key, value] : json.items()) readKey(config, key, value, where, log);
    return config;
}

}  // namespace lr
