// Ownership of registrations, the read budgets that make a scan of level codes slow, the
// pruning of revisions, the per-owner storage cap and the health probe's 503.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "tests/app/levelserver/server_fixture.h"

namespace lr::levelserver::test {
namespace {

// These cases run a budget or a cap down to the very request where the answer changes, then check
// what still works. Those that need small limits set them in a ServerConfig and restart the server
// before the first upload. Rate budgets refill when a case advances steadyMs_, so nothing sleeps
// and the refill is exact. HealthTest, at the end, uses the same clock to get past the probe's
// remembered answer, and holds a lock on the SQLite file to make the probe fail.
class LimitsTest : public ServerTest {};

// The fault this mends: anyone could register another player's upload under their own name
// before that player's phone did.
TEST_P(LimitsTest, ALevelUploadedWithATokenIsRegisteredOnlyWithThatToken) {
    ASSERT_EQ(upload("123456.xml", levelText(), kOwnerA)->status, 200);
    EXPECT_EQ(registerLevel("thief", "123456", std::nullopt)->status, 403);
    EXPECT_EQ(registerLevel("thief", "123456", kOwnerB)->status, 403);
    // A malformed token is 400, not 403, although it does not match the owner either: its form is
    // judged before ownership.
    EXPECT_EQ(registerLevel("thief", "123456", std::string("short"))->status, 400);
    // None of the refused attempts may leave a row behind, so the owner's registration below is
    // the first.
    EXPECT_EQ(store().registrationCount(), 0);
    auto mine = registerLevel("rider", "123456", kOwnerA);
    EXPECT_EQ(mine->body, "success");
    EXPECT_EQ(store().registrationCount(), 1);

    // Uploads without a token keep the old rule: anyone may register them.
    ASSERT_EQ(upload("654321.xml", levelText(), std::nullopt)->status, 200);
    EXPECT_EQ(registerLevel("someone", "654321", std::nullopt)->body, "success");
    EXPECT_EQ(registerLevel("else", "654321", kOwnerB)->body, "success");
}

TEST_P(LimitsTest, AScanOfLevelCodesRunsOutOfMissesAndThenOfEveryRead) {
    ServerConfig config = defaultConfig();
    config.missesPerMinute = 10;  // one every 6 s: the whole code space takes 18 days
    config.missBurst = 20;
    startServer(config);
    ASSERT_EQ(upload("123456.xml", levelText())->status, 200);
    // Twenty unknown codes use up the burst of 20. The clock stands still meanwhile, so no miss is
    // refilled and the next request is refused.
    for (int code = 0; code < 20; ++code)
        ASSERT_EQ(get(base() + std::to_string(200000 + code) + ".xml")->status, 404) << code;
    EXPECT_EQ(get(base() + "300000.xml")->status, 429);
    EXPECT_EQ(get(base() + "123456.xml")->status, 429) << "a scanner gets nothing more";
    // A play report for an unknown level is held to the same exhausted budget as a fetch.
    EXPECT_EQ(get("/totalplayed.php?levelname=300001")->status, 429);
    EXPECT_EQ(get("/healthz")->status, 200) << "the probe is never limited";

    // Ten misses a minute make one per 6000 ms, so exactly one is back. The hit leaves it, the
    // first unknown code spends it and the second is refused.
    steadyMs_ += 6000;
    EXPECT_EQ(get(base() + "123456.xml")->status, 200) << "a hit costs no miss";
    EXPECT_EQ(get(base() + "300002.xml")->status, 404);
    EXPECT_EQ(get(base() + "300003.xml")->status, 429);
}

TEST_P(LimitsTest, BehindAProxyTheBudgetsAreThePlayersAndAnIpv6SubnetIsOnePlayer) {
    ServerConfig config = defaultConfig();
    config.behindProxy = true;
    config.missesPerMinute = 1;
    config.missBurst = 2;
    startServer(config);
    const auto http = newClient();
    auto from = [&](const std::string& address) {
        // With behindProxy set, the budget belongs to the address in this header; the connection
        // itself is the same for all requests here.
        return http->Get((base() + "999999.xml").c_str(), {{"X-Real-IP", address}})->status;
    };
    // Both addresses begin 2001:db8:0:0 when written out, as does the third, so together they
    // spend the burst of 2. In the fourth address the fourth group is 1, which makes it another
    // /64 with a full budget.
    EXPECT_EQ(from("2001:db8::1"), 404);
    EXPECT_EQ(from("2001:db8::2:3"), 404);
    EXPECT_EQ(from("2001:db8:0:0:ffff::9"), 429) << "the same /64";
    EXPECT_EQ(from("2001:db8:0:1::1"), 404) << "the next /64 is someone else";
    EXPECT_EQ(from("203.0.113.5"), 404);
    EXPECT_EQ(from("203.0.113.6"), 404) << "IPv4 addresses count one by one";
}

TEST_P(LimitsTest, FetchesAndPlayCountsHaveBudgetsOfTheirOwn) {
    ServerConfig config = defaultConfig();
    config.fetchBurst = 5;
    config.fetchesPerMinute = 60;
    config.playBurst = 3;
    config.playsPerMinute = 60;
    startServer(config);
    ASSERT_EQ(upload("123456.xml", levelText())->status, 200);
    // The sixth fetch is refused while all three play reports still pass, which shows that neither
    // budget draws on the other.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(get(base() + "123456.xml")->status, 200) << i;
    EXPECT_EQ(get(base() + "123456.xml")->status, 429);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(get("/totalplayed.php?levelname=123456")->status, 200);
    EXPECT_EQ(get("/totalplayed.php?levelname=123456")->status, 429);
    // Sixty a minute is one a second, so 1000 ms buys one fetch and one play report.
    steadyMs_ += 1000;
    EXPECT_EQ(get(base() + "123456.xml")->status, 200);
    EXPECT_EQ(get("/totalplayed.php?levelname=123456")->status, 200);
}

TEST_P(LimitsTest, RevisionsArePrunedToTheNewestTwentyAndTheRegisteredOnes) {
    for (int revision = 1; revision <= 3; ++revision)
        ASSERT_EQ(upload("123456.xml", levelText(2, revision))->status, 200);
    ASSERT_EQ(registerLevel("rider", "123456")->body, "success");  // keeps revision 3
    // After revision 30 the newest twenty are 11 to 30. Revision 3 is older but registered, so it
    // stays as well, which makes the one extra in the count below.
    for (int revision = 4; revision <= 30; ++revision)
        ASSERT_EQ(upload("123456.xml", levelText(2, revision))->status, 200);
    EXPECT_EQ(store().revisionCount("123456"), kKeptRevisions + 1);
    EXPECT_EQ(get(base() + "123456.xml")->body, levelText(2, 30));

    ASSERT_EQ(upload("654321.xml", levelText())->status, 200);
    EXPECT_EQ(store().revisionCount("654321"), 1) << "other levels are untouched";
}

TEST_P(LimitsTest, AnOwnersStorageIsCappedAndARefusedUploadStoresNothing) {
    ServerConfig config = defaultConfig();
    const auto size = static_cast<std::int64_t>(levelText().size());
    // Room for three and a half texts: three uploads fit, and a fourth would need four times the
    // size. All texts here are of equal length, so the case does not depend on what that length
    // is.
    config.maxOwnerBytes = 3 * size + size / 2;
    startServer(config);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(upload("a" + std::to_string(i) + ".xml", levelText(), kOwnerA)->status, 200);
    auto full = upload("a3.xml", levelText(), kOwnerA);
    EXPECT_EQ(full->status, 507) << full->body;
    // Checked in the store and over HTTP, since a refused text must be neither stored nor served.
    EXPECT_EQ(store().revisionCount("a3"), 0);
    EXPECT_EQ(get(base() + "a3.xml")->status, 404);
    EXPECT_EQ(upload("b0.xml", levelText(), kOwnerB)->status, 200) << "the cap is per owner";
}

INSTANTIATE_TEST_SUITE_P(Backends, LimitsTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         backendName);

class HealthTest : public ServerTest {};

TEST_P(HealthTest, Answers503WhileTheDiskIsNearlyFull) {
    ServerConfig config = defaultConfig();
    config.minFreeDiskBytes = 1LL << 60;  // more than any disk has free
    startServer(config);
    auto res = get("/healthz");
    EXPECT_EQ(res->status, 503);
    // The body has to name the cause, so that this 503 can be told from others.
    EXPECT_NE(res->body.find("disk"), std::string::npos);
}

TEST_P(HealthTest, Answers503WhileTheDatabaseCannotBeWritten) {
    // This answer is remembered for a second, which is why the clock must move before the probe
    // notices the lock.
    ASSERT_EQ(get("/healthz")->status, 200);
    sqlite3* db = nullptr;
    // Opens the very file the running server uses, so defaultConfig() must give the same dataDir
    // on each call.
    ASSERT_EQ(sqlite3_open((defaultConfig().dataDir / "levels.sqlite").c_str(), &db), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once without changing anything. The server
    // cannot write until the ROLLBACK below frees it.
    ASSERT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    steadyMs_ += 1000;  // past the probe's one-second memory
    EXPECT_EQ(get("/healthz")->status, 503);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // The 503 is remembered as well, so the recovery shows only after another second.
    steadyMs_ += 1000;
    EXPECT_EQ(get("/healthz")->status, 200);
}

// Disk space and file locks are the SQLite store's; PostgreSQL's health is its own server's.
INSTANTIATE_TEST_SUITE_P(Backends, HealthTest, testing::Values(Backend::Sqlite), backendName);

}  // namespace
}  // namespace lr::levelserver::test
