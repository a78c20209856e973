// Registrations: "success" exactly when recorded; everything else changes nothing.

#include <gtest/gtest.h>

#include "tests/app/levelserver/server_fixture.h"

namespace lr::levelserver::test {
namespace {

class RegisterTest : public ServerTest {};

TEST_P(RegisterTest, AnUploadedLevelIsRecordedWithTheBodySuccess) {
    // The level must exist first, since registering one that was never uploaded is answered 404.
    ASSERT_EQ(upload("123456.xml", levelText())->status, 200);
    auto res = registerLevel("rider_1", "123456");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->body, "success") << "exactly, with no line break";
    EXPECT_EQ(store().registrationCount(), 1);
}

TEST_P(RegisterTest, TheGamesDefaultEmptyPlayerNameIsAccepted) {
    ASSERT_EQ(upload("123456.xml", levelText())->status, 200);
    EXPECT_EQ(registerLevel("", "123456")->body, "success");
    // 32 characters is the longest name accepted; the malformed cases below include one of 33.
    EXPECT_EQ(registerLevel(std::string(32, 'u'), "123456")->body, "success");
}

TEST_P(RegisterTest, PlayerNamesMayHoldBlanks) {
    ASSERT_EQ(upload("123456.xml", levelText())->status, 200);
    EXPECT_EQ(registerLevel("Max%20Power", "123456")->body, "success");
    // The name was sent as Max%20Power and must come back decoded, with a plain blank, in the list
    // that players fetch.
    auto list = get(base() + "list_new.php?need=0");
    EXPECT_NE(list->body.find("\"uname\":\"Max Power\""), std::string::npos) << list->body;
}

TEST_P(RegisterTest, ALevelNeverUploadedIsNotRecorded) {
    auto res = registerLevel("rider", "123456");
    ASSERT_TRUE(res);
    // The request is well formed, so the answer is 404 for the unknown level and not the 400 that
    // malformed queries get.
    EXPECT_EQ(res->status, 404);
    EXPECT_NE(res->body, "success");
    EXPECT_EQ(store().registrationCount(), 0);
}

TEST_P(RegisterTest, MalformedRegistrationsAreRefusedAndNothingIsRecorded) {
    // With the level in place, none of the refusals below can be put down to a missing level; each
    // has to come from the query itself.
    ASSERT_EQ(upload("123456.xml", levelText())->status, 200);
    const std::string reg = base() + "register.php?";
    // Each query departs from a valid one: a parameter missing, empty or given twice, or a value
    // with a character or length that is not allowed. The level name is refused with a path, an
    // extension or a blank, although a blank is fine in a player name.
    const char* cases[] = {
        "levelname=123456&emailid=temail",
        "uname=rider&emailid=temail",
        "uname=rider&levelname=123456",
        "",
        "uname=rider&levelname=&emailid=temail",
        "uname=rider&levelname=..%2F123456&emailid=temail",
        "uname=rider&levelname=123456.xml&emailid=temail",
        "uname=rider&levelname=123%20456&emailid=temail",
        "uname=%3Cscript%3E&levelname=123456&emailid=temail",
        "uname=uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu&levelname=123456&emailid=temail",  // 33
        "uname=a&uname=b&levelname=123456&emailid=temail",
        "uname=rider&levelname=123456&emailid=te%20mail",
    };
    for (const char* query : cases) {
        auto res = get(reg + query);
        ASSERT_TRUE(res) << query;
        EXPECT_EQ(res->status, 400) << query << ": " << res->body;
        EXPECT_NE(res->body, "success") << query;
    }
    // One count after the loop covers all the cases, as a single recorded registration would make
    // it differ from 0.
    EXPECT_EQ(store().registrationCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, RegisterTest,
                         testing::Values(Backend::Sqlite, Backend::Postgres), backendName);

}  // namespace
}  // namespace lr::levelserver::test
