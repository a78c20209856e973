/*
 * Feeds argument lists to parseGameOptions() and checks both outcomes: the options that come back,
 * or an empty result with an error text that names the flag. Nothing is started here, so a bad
 * command line is caught by its message alone. The refusal tests are tables in which each row is
 * parsed by itself with a fresh error string.
 */
#include "app/game/game_options.h"

#include <gtest/gtest.h>

namespace lr {
namespace {

// Drops the help text, which these tests do not look at; a refused command line comes back as an
// empty optional.
std::optional<GameOptions> parse(std::vector<std::string> args, std::string& error) {
    std::string help;
    return parseGameOptions(args, error, help);
}

TEST(GameOptions, WithoutSeedTheAppChoosesOne) {
    std::string error;
    auto o = parse({}, error);
    ASSERT_TRUE(o);
    // The seed stays unset rather than getting a default number, so the app can tell "none given"
    // from any seed a player might type.
    EXPECT_FALSE(o->seed);
    o = parse({"--seed", "42"}, error);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->seed, 42u);
}

TEST(GameOptions, WindowSizeTakesBothShapes) {
    std::string error;
    // Landscape and portrait are both taken, and a capital X separates the numbers as well as a
    // small one.
    for (auto [text, w, h] :
         {std::tuple{"1280x720", 1280, 720}, {"720x1280", 720, 1280}, {"800X600", 800, 600}}) {
        auto o = parse({"--window", text}, error);
        ASSERT_TRUE(o) << text << ": " << error;
        EXPECT_EQ(*o->window, glm::ivec2(w, h)) << text;
    }
}

TEST(GameOptions, BadWindowSizesAreRefusedByName) {
    // The rows cover a missing number on either side, a third number, a minus sign, a stray space,
    // and sizes too small or too large to accept.
    for (const char* text :
         {"", "1280", "x720", "1280x", "10x10", "1280x720x3", "-5x400", "1280 x720", "99999x720"}) {
        std::string error;
        EXPECT_FALSE(parse({"--window", text}, error)) << text;
        EXPECT_NE(error.find("--window"), std::string::npos) << text;
    }
    // Here the flag is the last argument with no value after it, which is a different case from
    // the empty value in the list above.
    std::string error;
    EXPECT_FALSE(parse({"--window"}, error));
    EXPECT_NE(error.find("--window needs"), std::string::npos);
}

TEST(GameOptions, ConfigDefaultsToTheUsersConfigFolder) {
    std::string error;
    auto o = parse({}, error);
    ASSERT_TRUE(o);
    // Only the file name is compared, because the folder depends on the user's environment.
    EXPECT_EQ(o->config.filename(), "config.json");
    o = parse({"--config", "/tmp/x.json"}, error);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->config, "/tmp/x.json");
}

TEST(GameOptions, RefusesFlagsThatWouldRunSomethingElseThanAsked) {
    // Each row's text needs to be only a part of the real message. The first --seconds row spells
    // out the full sentence, and the later ones check just that the refused value is quoted back.
    // "SeventeenLetters1" is 17 characters long, so it tests the length of a friend's name, while
    // "a_b" tests its characters.
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        // An empty folder name would quietly mean the current folder.
        {{"--data-dir", ""}, "--data-dir needs a folder, not an empty name"},
        {{"--race-trace", ""}, "--race-trace needs a file to write, not an empty name"},
        {{"--seconds", "inf"},
         "--seconds needs a number of seconds from 0 to 1000000, not \"inf\""},
        {{"--seconds", "nan"}, "not \"nan\""},
        {{"--seconds", "1e18"}, "not \"1e18\""},
        {{"--seconds", "1000000.5"}, "not \"1000000.5\""},
        {{"--seconds", "-1"}, "not \"-1\""},
        {{"--screenshot", "a.png", "--at", "inf"}, "--at needs a game time"},
        // A room code or a friend's name the race server could never know.
        {{"--race", "join:"}, "--race needs ai"},
        {{"--race", "join:AB CD"}, "not \"join:AB CD\""},
        {{"--race", "invite:a_b"}, "not \"invite:a_b\""},
        {{"--race", "invite:SeventeenLetters1"}, "--race needs"},
        {{"--race", "friend"}, "--race needs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        std::string error;
        EXPECT_FALSE(parse(c.args, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(GameOptions, TakesTheEdgesOfWhatItAccepts) {
    std::string error;
    // 1000000 is the largest number of seconds accepted, the counterpart of the refused 1000000.5
    // above, and 0 is the earliest screenshot time.
    const auto options = parse(
        {"--seconds", "1000000", "--data-dir", "/tmp/x", "--screenshot", "a.png", "--at", "0"},
        error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(*options->seconds, 1e6);
    EXPECT_EQ(options->dataDir, "/tmp/x");
}

}  // namespace
}  // namespace lr
