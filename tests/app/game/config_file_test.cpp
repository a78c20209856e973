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
    std::string pattern = (fs::temp_directory_path() / "lr-config-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    const fs::path dir = pattern;
    struct Case {
        const char* what;
        const char* text;  // null: no file at all
        const char* url;
        bool logged;
    };
    const Case cases[] = {
        {"no file", nullptr, "", false},
        {"no key", R"({"other": 1})", "", false},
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
        fs::remove(file);
        if (c.text) std::ofstream(file) << c.text;
        Log log;
        EXPECT_EQ(ConfigFile::read(file, log).moreGamesUrl, c.url);
        EXPECT_EQ(!log.lines().empty(), c.logged);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace lr
