// Two level servers on one PostgreSQL database each keep level texts in memory; an upload
// through one must reach the other's fetches, however often that one has served the level.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/levelserver/postgres_level_store.h"
#include "app/levelserver/server_log.h"
#include "tests/app/levelserver/postgres_cluster.h"
#include "tests/app/levelserver/server_fixture.h"

namespace lr::levelserver::test {
namespace {

// A notification crosses the database in milliseconds; this only bounds a broken run.
std::optional<std::string> waitForText(LevelStore& store, const std::string& expected) {
    std::optional<std::string> text;
    for (int i = 0; i < 500; ++i) {
        text = store.latestText("shared");
        if (text == expected) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return text;
}

TEST(SharedDatabase, AnUploadThroughOneServerReachesTheOthersFetches) {
    ServerLog::setQuiet(true);
    PostgresCluster* cluster = PostgresCluster::shared();
    if (!cluster) GTEST_SKIP() << "PostgreSQL tests skipped: " << PostgresCluster::whyNot();
    const std::string db = cluster->freshDatabase();
    PostgresLevelStore a(db);
    PostgresLevelStore b(db);
    // Until then each reads every text from the database, and this test would show nothing.
    for (int i = 0; i < 500 && !(a.hearsOtherServers() && b.hearsOtherServers()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(a.hearsOtherServers() && b.hearsOtherServers());

    ASSERT_EQ(a.upload("shared", "owner", levelText(2, 1), 0), UploadOutcome::Stored);
    for (int fetch = 0; fetch < 3; ++fetch) ASSERT_EQ(b.latestText("shared"), levelText(2, 1));

    for (int revision = 2; revision <= 4; ++revision) {
        ASSERT_EQ(a.upload("shared", "owner", levelText(2, revision), 0), UploadOutcome::Stored);
        EXPECT_EQ(a.latestText("shared"), levelText(2, revision)) << "its own upload at once";
        EXPECT_EQ(waitForText(b, levelText(2, revision)), levelText(2, revision));
        EXPECT_EQ(b.latestText("shared"), levelText(2, revision)) << "and not an older one later";
    }
}

}  // namespace
}  // namespace lr::levelserver::test
