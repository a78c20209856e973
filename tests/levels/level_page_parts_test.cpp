/*
 * Checks three parts of the level pages without opening the pages: the e-mail address check, the
 * filters that strip characters from typed names and codes, and the component that loads a tile's
 * picture. The first two are direct calls on plain strings. The picture test runs a real loopback
 * server, starts the component's load routine and pumps the engine until that routine has ended,
 * then looks at the texture or the error text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "levels/email_validator.h"
#include "levels/get_image.h"
#include "levels/menu_page_glidora.h"
#include "platform/render/image.h"
#include "platform/render/texture.h"
#include "tests/levels/scripted_server.h"
#include "tests/levels/server_fixture.h"

namespace lr {
namespace {

TEST(EmailValidator, AcceptsAddressesWithAKnownEnding) {
    struct Case {
        const char* text;
        bool valid;
    };
    for (const Case& c : {Case{"ann@example.com", true}, Case{"a.b-c@mail.example.org", true},
                          Case{"ANN@EXAMPLE.DE", true}, Case{"x@y.museum", true}, Case{"", false},
                          Case{"ann@example", false}, Case{".ann@example.com", false},
                          Case{"ann@example.comx", false}, Case{"ann example@x.com", false},
                          Case{"ann@@x.com", false}}) {
        EXPECT_EQ(emailValidator::isValid(c.text), c.valid) << c.text;
    }
}

TEST(LevelPageFields, NamesKeepLettersDigitsAndBlanksAndCodesDigits) {
    std::string name = "Ann-Lee! 7";
    menuPageGlidora::keepNameCharacters(name);
    EXPECT_EQ(name, "AnnLee 7");
    // Codes keep blanks as well as digits: the 'a' and the '-' go, the blank stays, so "12a 4-5"
    // becomes "12 45".
    std::string code = "12a 4-5";
    menuPageGlidora::keepCodeCharacters(code);
    EXPECT_EQ(code, "12 45");
}

/// A tile's picture: only a 200 answer that decodes becomes its texture.
class TilePicture : public ServerFixture {};

TEST_F(TilePicture, OnlyAPictureThatArrivesAndDecodesIsShown) {
    // A 2x1 PNG from the game's own writer.
    const std::filesystem::path file = serverDir / "tile.png";
    ASSERT_TRUE(lr::Image(2, 1, {255, 0, 0, 255}).writePng(file, engine.log()));
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses keep this line from being parsed as the declaration of a function.
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ScriptedServer pictures;
    pictures.get("/good.png",
                 [png](auto&, httplib::Response& res) { res.set_content(png, "image/png"); });
    pictures.get("/garbage.png", [](auto&, httplib::Response& res) {
        res.set_content("<html>not found</html>", "text/html");
    });
    // The body is a valid picture, so the 404 status alone must be what keeps it from being shown.
    pictures.get("/gone.png", [png](auto&, httplib::Response& res) {
        res.status = 404;
        res.set_content(png, "image/png");
    });
    pictures.start();
    struct Case {
        const char* path;
        bool shown;
    };
    for (const Case& c :
         {Case{"/good.png", true}, Case{"/garbage.png", false}, Case{"/gone.png", false}}) {
        SCOPED_TRACE(c.path);
        auto& tile = engine.createObject("tile").addComponent<GetImage>();
        tile.Name = "Annabella Lee";
        tile.ImageURL = pictures.root() + c.path;
        tile.startRoutine("loadImage", tile.loadImage());
        // The name is cut to its first eight characters, and this is in place before any frame is
        // pumped for the download.
        EXPECT_EQ(tile.NameText, "Annabell");
        ASSERT_TRUE(pumpUntil([&] { return !tile.isRoutineRunning("loadImage"); }));
        EXPECT_EQ(tile.Image != nullptr, c.shown) << tile.imageError;
        if (c.shown) {
            EXPECT_EQ(tile.Image->width(), 2);
        } else {
            EXPECT_FALSE(tile.imageError.empty());
        }
    }
}

}  // namespace
}  // namespace lr
