/*
 * Checks how the configuration reader treats good, bad and missing values. The first test goes
 * through real files with read(), the second through parse() on text built in memory. Both are
 * tables of cases, each with its own Log, because a refused value must show up in two places: the
 * field keeps its default and the log gets a line.
 */
#include "app/game/config_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/core/log.h"

namespace lr {
namespace {

namespace fs = std::filesystem;

// MORE GAMES opened a placeholder address: it now comes from the configuration file, and
// anything there that is not a plain https page leaves the button hidden.
TEST(ConfigFile, MoreGamesTakesOnlyAnHttpsPageAndSaysWhyNot) {
    // mkdtemp() writes the name it picked over the X's, so it needs a writable string, and
    // `pattern` holds the real folder afterwards.
    std::string pattern = (fs::temp_directory_path() / "lr-config-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    const fs::path dir = pattern;
    struct Case {
        const char* what;
        const char* text;  // null: no file at all
        const char* url;
        bool logged;
    };
    // Only the missing file and the good page stay silent. A missing file is a normal way to run,
    // while a file that is there but yields no page has to say why.
    const Case cases[] = {
        {"no file", nullptr, "", false},
        {"an unknown key", R"({"other": 1})", "", true},
        {"a page", R"({"more_games_url": "https://example.org/games"})",
         "https://example.org/games", false},
        {"not JSON", "more_games_url = https://x", "", true},
        {"not an object", R"(["https://example.org"])", "", true},
        {"a number", R"({"more_games_url": 7})", "", true},
        {"plain http", R"({"more_games_url": "http://example.org"})", "", true},
        {"another scheme", "{\"more_games_url\": \"javascript:alert(1)\"}", "", true},
        {"a space in it", R"({"more_games_url": "https://example.org/a b"})", "", true},
        {"nothing after the scheme", R"({"more_games_url": "https://"})", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = dir / "config.json";
        // Clears what the row before wrote, so a row without text really meets no file; removing a
        // file that is not there is no error.
        fs::remove(file);
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before read() opens the file.
        if (c.text) std::ofstream(file) << c.text;
        Log log;
        EXPECT_EQ(ConfigFile::read(file, log).moreGamesUrl, c.url);
        EXPECT_EQ(!log.lines().empty(), c.logged);
    }
    fs::remove_all(dir);
}

// Every key, with each kind of bad value: a clear line naming the key, and the default kept;
// the good values beside them still count.
TEST(ConfigFile, EveryKeyIsCheckedAndABadValueKeepsItsDefault) {
    struct Case {
        const char* key;
        const char* value;  // JSON
        bool taken;
    };
    const Case cases[] = {
        {"store_page_url", R"("https://example.org/app")", true},
        {"store_page_url", R"("http://example.org/app")", false},
        {"privacy_url", R"("https://example.org/privacy")", true},
        {"privacy_url", R"("file:///etc/passwd")", false},
        {"level_server", R"("http://levels.example.org:8088")", true},
        {"level_server", R"("ftp://levels.example.org")", false},
        {"race_server", R"("192.168.1.20:7777")", true},
        {"race_server", R"("192.168.1.20:0")", false},
        {"race_server", R"("nohost")", false},
        {"analytics_url", R"("https://collector.example.org/c")", true},
        {"analytics_url", R"("http://127.0.0.1:9000/c")", true},
        {"analytics_url", R"("http://collector.example.org/c")", false},
        {"analytics_url", R"("http://127.0.0.1.evil.example/c")", false},
        {"postback_url", R"("https://track.example.org/receiver/")", true},
        {"postback_url", R"("http://localhost:8000/receiver/")", true},
        {"postback_url", R"("http://track.example.org/receiver/")", false},
        {"ad_primary_key", R"("abc123")", true},
        {"ad_primary_key", R"("a key")", false},
        {"ad_primary_key", "42", false},
        {"ad_secondary_key", R"("")", true},
        {"ad_interstitial_unit", R"(["unit"])", false},
        {"ad_secondary_placement", "null", false},
        {"engine_ad_key", R"("1234567")", true},
        {"ad_test_mode", "true", true},
        {"ad_test_mode", R"("yes")", false},
        {"ad_test_mode", "1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        Log log;
        const std::string text = std::string(R"({"more_games_url": "https://example.org/g", ")") +
                                 c.key + "\": " + c.value + "}";
        const ConfigFile config = ConfigFile::parse(text, "test: ", log);
        EXPECT_EQ(config.moreGamesUrl, "https://example.org/g") << "the good key still counts";
        EXPECT_EQ(log.lines().empty(), c.taken);
        if (!c.taken) {
            // Stops this test before lines()[0] is read from an empty log.
            ASSERT_FALSE(log.lines().empty());
            // The key is looked for with its quotes, so the line must name it exactly and not
            // merely contain a longer word.
            EXPECT_NE(log.lines()[0].find(std::string("\"") + c.key + "\""), std::string::npos);
        }
        const ConfigFile defaults;
        const bool changed = config.storePageUrl != defaults.storePageUrl ||
                             config.privacyUrl != defaults.privacyUrl ||
                             config.levelServer != defaults.levelServer ||
                             config.raceServer != defaults.raceServer ||
                             config.analyticsUrl != defaults.analyticsUrl ||
                             config.postbackUrl != defaults.postbackUrl ||
                             config.adPrimaryKey != defaults.adPrimaryKey ||
                             config.engineAdKey != defaults.engineAdKey ||
                             config.adTestMode != defaults.adTestMode;
        // An empty string is accepted without a log line but leaves the compared fields at their
        // defaults, so that row counts as taken and yet not changed.
        EXPECT_EQ(changed, c.taken && std::string(c.value) != R"("")");
    }
}

}  // namespace
}  // namespace lr
