// Uploads: the game's multipart form, revisions, ownership, validation, size cap, rate limit.

#include <gtest/gtest.h>

#include "app/levelserver/level_text.h"
#include "tests/app/levelserver/server_fixture.h"

namespace lr::levelserver::test {
namespace {

// Gives these tests a suite name of their own, so that the instantiation at the end can run each
// of them once per backend.
class UploadTest : public ServerTest {};

TEST_P(UploadTest, EveryUploadIsANewRevisionAndTheLatestIsServed) {
    for (int revision = 1; revision <= 3; ++revision) {
        // The revision number becomes the first piece's x, so the three texts differ: 1.5, 2.5 and
        // 3.5. The fetch below must return the one with 3.5.
        auto res = upload("123456.xml", levelText(2, revision));
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200) << res->body;
    }
    // A fetch shows the latest text and would look the same if each upload had overwritten the one
    // before. The count proves that the older revisions were kept.
    EXPECT_EQ(store().revisionCount("123456"), 3);
    auto fetched = get(base() + "123456.xml");
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched->status, 200);
    EXPECT_EQ(fetched->body, levelText(2, 3));
    EXPECT_EQ(fetched->get_header_value("Content-Type"), "text/xml");
}

// Each text goes up under a name of its own, good0 to good7, so a fetch cannot be answered with
// the text of an earlier case. The bytes must come back unchanged, including quotes, line breaks,
// the XML declaration and comments, which a server that parsed and rewrote the text would alter.
TEST_P(UploadTest, AcceptsTheLevelTextsTheGameWrites) {
    const std::string cases[] = {
        "<levels skyno='1_0'></levels>",
        "<levels skyno='1_0'><el name='Ramp' xx='1.5' yy='0' rotz='0' /><el name='Curve90' "
        "xx='-2' yy='0' rotz='0' /><el name='circle' xx='0' yy='0' rotz='0' /></levels>",
        "<levels skyno='3_2_9'><el name='savePoint' xx='1E-05' yy='1.234568E+07' rotz='359.9' "
        "/></levels>",
        "<levels skyno='-1_-2'><el name='BoxBiglThick' xx='-3.75' yy='123.4568' rotz='270' "
        "/></levels>",
        "<?xml version='1.0' encoding='utf-8'?><levels skyno='1_0'></levels>",
        "<levels skyno=\"1_0\">\n  <el name=\"Ramp\" xx=\"0\" yy=\"0\" rotz=\"0\"/>\n</levels>\n",
        // The editor's Z position, written after rotz in the same number format.
        "<levels skyno='1_0'><el name='Ramp' xx='1.5' yy='0' rotz='90' zz='-2.5E-03' /><el "
        "name='circle' xx='0' yy='0' rotz='0' zz='0' /><el name='Ramp' xx='1' yy='1' rotz='0' "
        "/></levels>",
        "<levels skyno='1_0'><!-- a note inside the root --><el name='Ramp' xx='0' yy='0' "
        "rotz='0' /></levels>",
    };
    int n = 0;
    for (const std::string& text : cases) {
        const std::string name = "good" + std::to_string(n++);
        auto res = upload(name + ".xml", text);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200) << text << ": " << res->body;
        auto fetched = get(base() + name + ".xml");
        ASSERT_TRUE(fetched);
        EXPECT_EQ(fetched->body, text) << "served bytes must be the uploaded bytes";
    }
}

// The texts cover broken XML, a wrong structure, bad numbers, bad piece names and extra content
// around the root. They all use one file name that is never uploaded successfully here, so a
// single fetch at the end can show that none of them became a level.
TEST_P(UploadTest, RefusesTextsThatAreNotLevelsAndStoresNothing) {
    const std::string piece = "<el name='Ramp' xx='0' yy='0' rotz='0' />";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"not XML", "hello"},
        {"unclosed", "<levels skyno='1_0'>"},
        {"wrong root", "<level skyno='1_0'></level>"},
        {"no skyno", "<levels></levels>"},
        {"skyno of one part", "<levels skyno='1'></levels>"},
        {"skyno not numbers", "<levels skyno='a_0'></levels>"},
        {"skyno too big", "<levels skyno='99999999999_0'></levels>"},
        {"extra root attribute", "<levels skyno='1_0' x='1'></levels>"},
        {"foreign child",
         "<levels skyno='1_0'><piece name='Ramp' xx='0' yy='0' rotz='0' /></levels>"},
        {"missing rotz", "<levels skyno='1_0'><el name='Ramp' xx='0' yy='0' /></levels>"},
        {"extra attribute",
         "<levels skyno='1_0'><el name='Ramp' xx='0' yy='0' rotz='0' z='1' /></levels>"},
        {"number not a number",
         "<levels skyno='1_0'><el name='Ramp' xx='abc' yy='0' rotz='0' /></levels>"},
        {"infinity", "<levels skyno='1_0'><el name='Ramp' xx='1e999' yy='0' rotz='0' /></levels>"},
        {"nan", "<levels skyno='1_0'><el name='Ramp' xx='NaN' yy='0' rotz='0' /></levels>"},
        {"hex number", "<levels skyno='1_0'><el name='Ramp' xx='0x10' yy='0' rotz='0' /></levels>"},
        {"piece name is a path",
         "<levels skyno='1_0'><el name='../../x' xx='0' yy='0' rotz='0' /></levels>"},
        {"empty piece name", "<levels skyno='1_0'><el name='' xx='0' yy='0' rotz='0' /></levels>"},
        {"piece with content",
         "<levels skyno='1_0'><el name='Ramp' xx='0' yy='0' rotz='0'>x</el></levels>"},
        {"text in root", "<levels skyno='1_0'>hi" + piece + "</levels>"},
        {"two roots", "<levels skyno='1_0'></levels><levels skyno='1_0'></levels>"},
        {"leading text", "junk<levels skyno='1_0'></levels>"},
        {"trailing text", "<levels skyno='1_0'></levels>junk"},
        {"entity from a DTD",
         "<!DOCTYPE levels [<!ENTITY a 'Ramp'>]><levels skyno='1_0'><el name='&a;' xx='0' yy='0' "
         "rotz='0' /></levels>"},
        {"invalid UTF-8",
         "<levels skyno='1_0'><el name='Ramp' xx='0' yy='0' rotz='0' /></levels>\xff"},
        {"NUL byte", std::string("<levels skyno='1_0'>\0</levels>", 29)},
        {"zz not a number",
         "<levels skyno='1_0'><el name='Ramp' xx='0' yy='0' rotz='0' zz='up' /></levels>"},
        {"unknown attribute beside zz",
         "<levels skyno='1_0'><el name='Ramp' xx='0' yy='0' rotz='0' zz='1' ww='1' /></levels>"},
        {"zz without rotz", "<levels skyno='1_0'><el name='Ramp' xx='0' yy='0' zz='1' /></levels>"},
        {"comment before the root", "<!-- hi --><levels skyno='1_0'></levels>"},
        {"comment after the root", "<levels skyno='1_0'></levels><!-- hi -->"},
        {"instruction after the root", "<levels skyno='1_0'></levels><?game run?>"},
        {"DOCTYPE", "<!DOCTYPE levels><levels skyno='1_0'></levels>"},
    };
    for (const auto& c : cases) {
        auto res = upload("123456.xml", c.text);
        ASSERT_TRUE(res) << c.what;
        EXPECT_EQ(res->status, 400) << c.what << ": " << res->body;
        // The first newline must be the last byte of the body. A reason such as "bad" plus a
        // newline has it at index 3 of 4 bytes; a second line would put the first newline earlier
        // and fail.
        EXPECT_EQ(res->body.find('\n'), res->body.size() - 1) << c.what << ": one-line reason";
    }
    EXPECT_EQ(store().revisionCount(""), 0);
    EXPECT_EQ(get(base() + "123456.xml")->status, 404);
}

// The text sent is the valid one from levelText, so a 400 has to come from the file name. The
// names cover a missing stem, a missing or wrong extension (upper case counts as wrong), path
// parts, spaces, extra dots, percent escapes and letters outside ASCII.
TEST_P(UploadTest, RefusesBadFileNamesAndStoresNothing) {
    const char* cases[] = {
        "",
        ".xml",
        "123456",
        "123456.txt",
        "123456.XML",
        "../123456.xml",
        "a/b.xml",
        "..\\a.xml",
        "a b.xml",
        "a.b.xml",
        "%2e%2e.xml",
        "\xc3\xa4.xml",
        "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.xml",  // 65
    };
    for (const char* fileName : cases) {
        auto res = upload(fileName, levelText());
        ASSERT_TRUE(res) << fileName;
        EXPECT_EQ(res->status, 400) << fileName << ": " << res->body;
    }
    EXPECT_EQ(store().revisionCount(""), 0);
    // A stem of exactly 64 characters is still accepted, which pins the length limit from the
    // other side: without this, a server with a much lower limit would pass the cases above.
    const std::string longest(64, 'a');
    EXPECT_EQ(upload(longest + ".xml", levelText())->status, 200);
}

TEST_P(UploadTest, RefusesIncompleteFormsAndStoresNothing) {
    // These two fields make a complete form together. The cases leave one out, change one, repeat
    // one or add a bad owner, and so keep the rest of the form valid.
    const httplib::MultipartFormData action{"action", "Upload Data", "", ""};
    const httplib::MultipartFormData file{"fileUpload", levelText(), "123456.xml", "text/xml"};
    const struct {
        const char* what;
        httplib::MultipartFormDataItems items;
    } cases[] = {
        {"no action", {file}},
        {"wrong action", {{"action", "Delete Data", "", ""}, file}},
        {"no file", {action}},
        {"two files", {action, file, file}},
        {"file field under another name",
         {action, {"upload", levelText(), "123456.xml", "text/xml"}}},
        {"not XML content type", {action, {"fileUpload", levelText(), "123456.xml", "image/png"}}},
        {"short owner token", {action, file, {"owner", "short", "", ""}}},
        {"two owner tokens",
         {action, file, {"owner", kOwnerA, "", ""}, {"owner", kOwnerA, "", ""}}},
    };
    for (const auto& c : cases) {
        // The fixture's upload() adds the action and one file by itself, and its own client is
        // private, so forms put together by hand need a client from newClient().
        const auto http = newClient();
        auto res = http->Post((base() + "uploadxml.php").c_str(), c.items);
        ASSERT_TRUE(res) << c.what;
        EXPECT_EQ(res->status, 400) << c.what << ": " << res->body;
    }
    const auto http = newClient();
    // The body is a valid level, so what gets refused is the missing multipart form and not the
    // text.
    auto plain = http->Post((base() + "uploadxml.php").c_str(), levelText(), "text/xml");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->status, 400) << "a bare body is not the game's form";
    EXPECT_EQ(store().revisionCount(""), 0);
}

TEST_P(UploadTest, TextsOverTheCapGet413AndNothingIsStored) {
    // A valid level padded (with a comment, which the reader skips) to exactly the cap is
    // taken; one byte more is not.
    const std::string open = "<levels skyno='1_0'><!--";
    const std::string close = "--></levels>";
    // The opening is 24 bytes and the closing 12, so the padding is the cap less 36. It is made of
    // 'x' because two hyphens in a row are not allowed inside an XML comment.
    const std::string text =
        open + std::string(kMaxLevelTextBytes - open.size() - close.size(), 'x') + close;
    ASSERT_EQ(text.size(), kMaxLevelTextBytes);
    auto fits = upload("fits.xml", text);
    ASSERT_TRUE(fits);
    EXPECT_EQ(fits->status, 200) << fits->body;

    // Whitespace after the root is accepted in a level text, as a case above with a final line
    // break shows. The added space therefore breaks nothing but the size limit, and the answer is
    // 413 rather than 400.
    auto over = upload("over.xml", text + " ");
    ASSERT_TRUE(over);
    EXPECT_EQ(over->status, 413) << over->body;

    // Far over the cap httplib stops reading early; the client may see the answer or a cut
    // connection, but never a stored level.
    auto huge = upload("huge.xml", std::string(4 * 1024 * 1024, 'x'));
    // The result is empty when the connection was cut before an answer came, so the status is
    // checked just when there is one.
    if (huge) {
        EXPECT_EQ(huge->status, 413);
    }
    EXPECT_EQ(store().revisionCount("over"), 0);
    EXPECT_EQ(store().revisionCount("huge"), 0);
    EXPECT_EQ(store().revisionCount(""), 1);
}

// The mended fault: level codes are drawn at random with no check against used names, so a
// second phone drawing the same code used to overwrite the first phone's published level.
TEST_P(UploadTest, ANameBelongsToItsFirstUploader) {
    // The tags 1, 2 and 3 mark whose text is being served. After the second owner's refused
    // upload, the fetch must still give the text with tag 1.
    ASSERT_EQ(upload("123456.xml", levelText(2, 1), kOwnerA)->status, 200);

    auto foreign = upload("123456.xml", levelText(2, 2), kOwnerB);
    ASSERT_TRUE(foreign);
    EXPECT_EQ(foreign->status, 409);
    EXPECT_NE(foreign->body.find("another player"), std::string::npos) << foreign->body;
    EXPECT_EQ(get(base() + "123456.xml")->body, levelText(2, 1));
    EXPECT_EQ(store().revisionCount("123456"), 1);

    // Names differ only in case are one name, so case is no way around the rule.
    EXPECT_EQ(upload("AbCdEf.xml", levelText(), kOwnerA)->status, 200);
    // The name was taken as "AbCdEf" by the first owner, so the lower-case spelling from another
    // owner meets the same conflict.
    EXPECT_EQ(upload("abcdef.xml", levelText(), kOwnerB)->status, 409);

    // The owner itself keeps adding revisions.
    EXPECT_EQ(upload("123456.xml", levelText(2, 3), kOwnerA)->status, 200);
    EXPECT_EQ(get(base() + "123456.xml")->body, levelText(2, 3));
}

TEST_P(UploadTest, AClientWithoutATokenIsANewOwnerEachTime) {
    // With std::nullopt the form has no owner field at all. The second upload comes from the same
    // client and address and is still refused, so neither of these counts as proof of ownership. A
    // real token cannot claim the name afterwards either, and the first text stays in place.
    ASSERT_EQ(upload("111111.xml", levelText(2, 1), std::nullopt)->status, 200);
    EXPECT_EQ(upload("111111.xml", levelText(2, 2), std::nullopt)->status, 409);
    EXPECT_EQ(upload("111111.xml", levelText(2, 3), kOwnerA)->status, 409);
    EXPECT_EQ(get(base() + "111111.xml")->body, levelText(2, 1));
}

TEST_P(UploadTest, UploadsAndRegistrationsAreRateLimitedPerAddress) {
    // SetUp has already started a server with limits too high to reach. This restarts it on the
    // same storage with a burst of 3 and a refill of one a second.
    ServerConfig config = defaultConfig();
    config.uploadBurst = 3;
    config.uploadsPerMinute = 60;  // one a second
    startServer(config);

    ASSERT_EQ(upload("a1.xml", levelText())->status, 200);
    ASSERT_EQ(upload("a2.xml", levelText())->status, 200);
    // Registrations draw on the same allowance as uploads: two uploads and this registration use
    // up the burst of 3, so the next upload and the next registration both get 429.
    ASSERT_EQ(registerLevel("rider", "a1")->body, "success");
    auto limited = upload("a3.xml", levelText());
    ASSERT_TRUE(limited);
    EXPECT_EQ(limited->status, 429);
    auto limitedRegistration = registerLevel("rider", "a2");
    EXPECT_EQ(limitedRegistration->status, 429);
    EXPECT_NE(limitedRegistration->body, "success");
    EXPECT_EQ(store().revisionCount("a3"), 0);
    EXPECT_EQ(store().registrationCount(), 1);

    // Reads are never limited.
    EXPECT_EQ(get(base() + "a1.xml")->status, 200);
    EXPECT_EQ(get(base() + "list_new.php?need=0")->status, 200);

    // The limiter follows the steady clock that the test moves by hand, so no real waiting is
    // needed. At 60 a minute, 1000 ms give back one request: a3 now passes and a4 is refused. The
    // refused attempts before this left no debt, or a3 would fail too.
    steadyMs_ += 1000;
    EXPECT_EQ(upload("a3.xml", levelText())->status, 200);
    EXPECT_EQ(upload("a4.xml", levelText())->status, 429);
}

// Parameterized tests run through an instantiation like this one. backendName supplies the last
// part of the name, as in Backends/UploadTest.ANameBelongsToItsFirstUploader/Sqlite, which makes
// it possible to filter by backend.
INSTANTIATE_TEST_SUITE_P(Backends, UploadTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         backendName);

}  // namespace
}  // namespace lr::levelserver::test
