// A database written before the list kept its places in a column of their own: opening it
// must keep every listed level where it was, with its plays and stars, and go on from there.

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/levelserver/server_fixture.h"

namespace lr::levelserver::test {
namespace {

// What the older server created and wrote: registration ids with gaps (a repeated
// registration took one), plays, and ratings whose mean is 4.5, so rounds to 5.
constexpr const char* kOlderTables = R"sql(
CREATE TABLE levels (
    name TEXT PRIMARY KEY, owner_hash TEXT NOT NULL, created_at BIGINT NOT NULL, uname TEXT,
    listed_seq BIGINT UNIQUE, played BIGINT NOT NULL DEFAULT 0,
    stars BIGINT NOT NULL DEFAULT 5);
CREATE TABLE ratings (
    name TEXT NOT NULL REFERENCES levels(name), owner_hash TEXT NOT NULL,
    stars BIGINT NOT NULL, PRIMARY KEY (name, owner_hash));
INSERT INTO levels VALUES ('first', 'o', 1, 'ann', 3, 2, 5);
INSERT INTO levels VALUES ('second', 'o', 2, 'bob', 7, 9, 5);
INSERT INTO levels VALUES ('unlisted', 'o', 3, NULL, NULL, 0, 5);
INSERT INTO levels VALUES ('third', 'o', 4, 'cy', 20, 2, 5);
INSERT INTO ratings VALUES ('first', 'x', 4);
INSERT INTO ratings VALUES ('first', 'y', 5);
)sql";

void writeSqlite(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, kOlderTables, nullptr, nullptr, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

void writePostgres(const std::string& uri) {
    PGconn* conn = PQconnectdb(uri.c_str());
    PGresult* r = PQexec(conn, kOlderTables);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    const std::string message = PQresultErrorMessage(r);
    PQclear(r);
    PQfinish(conn);
    ASSERT_TRUE(ok) << message;
}

class ListUpgradeTest : public ServerTest {
protected:
    void beforeStart(const ServerConfig& config) override {
        if (config.db.empty()) {
            writeSqlite(config.dataDir / "levels.sqlite");
        } else {
            writePostgres(config.db);
        }
    }

    std::vector<std::string> rows(const std::string& list) {
        auto res = get(base() + list + "?need=0");
        EXPECT_TRUE(res && res->status == 200);
        std::vector<std::string> seen;
        if (!res) return seen;
        const nlohmann::json page = nlohmann::json::parse(res->body);
        for (const auto& level : page["alldata"]) {
            seen.push_back(
                level["levelname"].get<std::string>() + " " + level["uname"].get<std::string>() +
                " " + level["played"].get<std::string>() + " " + level["stars"].get<std::string>());
        }
        return seen;
    }
};

TEST_P(ListUpgradeTest, KeepsTheOlderOrderPlaysAndStarsAndListsNewLevelsFirst) {
    EXPECT_EQ(rows("list_new.php"),
              (std::vector<std::string>{"third cy 2 0", "second bob 9 0", "first ann 2 5"}));
    EXPECT_EQ(rows("list_top.php"),
              (std::vector<std::string>{"second bob 9 0", "first ann 2 5", "third cy 2 0"}));

    publish("fourth", "dee");
    EXPECT_EQ(rows("list_new.php").front(), "fourth dee 0 0");
    ASSERT_TRUE(get(base() + "rate.php?levelname=third&stars=5&owner=" + kOwnerA));
    // Equal plays and stars: the newer first.
    EXPECT_EQ(rows("list_top.php"), (std::vector<std::string>{"second bob 9 0", "third cy 2 5",
                                                              "first ann 2 5", "fourth dee 0 0"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, ListUpgradeTest,
                         testing::Values(Backend::Sqlite, Backend::Postgres), backendName);

}  // namespace
}  // namespace lr::levelserver::test
