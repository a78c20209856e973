// The program itself: killed mid-stream it has lost no answered upload; SIGTERM drains and
// exits cleanly; the owner token stays out of the log; bad flags exit 2.

#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include "app/levelserver/level_server.h"
#include "app/levelserver/postgres_level_store.h"
#include "app/levelserver/sqlite_level_store.h"
#include "tests/app/levelserver/child_server.h"
#include "tests/app/levelserver/postgres_cluster.h"
#include "tests/app/levelserver/server_fixture.h"

namespace lr::levelserver::test {
namespace {

// Sent as the owner field of every streamed upload and in a register query, so the log searches
// below have a value to look for that the server really received.
constexpr const char* kToken = "secret-owner-token-7f3a9c2e5b1d";

// Runs the server as a child process, because these tests need to kill it and read its exit
// status. The data folder and database belong to the fixture, not to the child, so they outlive it
// and can be examined once it has gone.
class ProcessTest : public testing::TestWithParam<Backend> {
protected:
    // With SQLite db_ stays empty, which args() and openStoreAfterwards() rely on. GTEST_SKIP
    // returns from SetUp, and the test body is then not run.
    void SetUp() override {
        if (GetParam() == Backend::Postgres) {
            PostgresCluster* cluster = PostgresCluster::shared();
            if (!cluster) GTEST_SKIP() << "PostgreSQL tests skipped: " << PostgresCluster::whyNot();
            db_ = cluster->freshDatabase();
        }
    }

    std::vector<std::string> args() const {
        // All four clients share one address, so the upload limits are raised far out of reach. A
        // refused upload is not counted, and too many of them would keep the count from reaching
        // the number at which a test sends its signal.
        std::vector<std::string> a = {"--data-dir", dir_.path().string(), "--uploads-per-minute",
                                      "1e9",        "--upload-burst",     "1e9"};
        if (!db_.empty()) a.insert(a.end(), {"--db", db_});
        return a;
    }

    // Call this only after server.wait(): a SQLite file admits one store at a time, and openStore
    // throws while the server still holds it.
    std::unique_ptr<LevelStore> openStoreAfterwards() {
        ServerConfig config;
        config.dataDir = dir_.path();
        config.db = db_;
        return openStore(config);
    }

    /// Four clients upload distinct levels as fast as they can until their server goes away;
    /// `onCount` is called with the running number of 200 answers. Gives the answered names.
    std::vector<std::string> uploadStream(int port, const std::function<void(int)>& onCount) {
        std::mutex mutex;
        std::vector<std::string> answered;
        std::atomic<int> count = 0;
        std::vector<std::thread> clients;
        for (int t = 0; t < 4; ++t) {
            // t is captured by copy because the loop goes on changing it while the threads run;
            // the rest is shared by reference, which holds because every thread is joined before
            // this function returns.
            clients.emplace_back([&, t] {
                httplib::Client http("127.0.0.1", port);
                http.set_connection_timeout(2);
                http.set_read_timeout(5);
                // Bounded: the server is stopped long before this many uploads.
                for (int i = 0; i < 20000; ++i) {
                    // Thread 2 names its upload 17 "t2n17". No two uploads share a name, so each
                    // stored level must have exactly one revision.
                    const std::string name = "t" + std::to_string(t) + "n" + std::to_string(i);
                    httplib::MultipartFormDataItems form = {
                        {"action", "Upload Data", "", ""},
                        {"fileUpload", levelText(3, i), name + ".xml", "text/xml"},
                        {"owner", kToken, "", ""}};
                    auto res = http.Post("/apps/glidoras/uploadxml.php", form);
                    // No answer means the server has gone, so this client stops. That last upload
                    // may or may not have been stored, and it is left out of the answered names.
                    if (!res) break;
                    if (res->status != 200) continue;
                    {
                        // The name is added before the count goes up, so when onCount sees 150 at
                        // least 150 names are in the list. onCount itself runs outside the lock,
                        // on any of the four threads and possibly on several at once, so a
                        // callback has to be thread-safe.
                        std::lock_guard lock(mutex);
                        answered.push_back(name);
                    }
                    onCount(++count);
                }
            });
        }
        for (std::thread& c : clients) c.join();
        return answered;
    }

    TempDir dir_;
    std::string db_;
};

TEST_P(ProcessTest, AKilledServerHasKeptEveryUploadItAnswered) {
    ChildServer server(args(), dir_.path() / "server.log");
    std::atomic<bool> killed = false;
    const std::vector<std::string> answered = uploadStream(server.port(), [&](int count) {
        // Several clients can pass 150 before the server dies; exchange lets only the first of
        // them send the signal.
        if (count >= 150 && !killed.exchange(true)) server.signal(SIGKILL);
    });
    const int status = server.wait();
    // Shows that the signal ended the process. A server that had exited by itself would make the
    // rest of the test prove nothing about a kill.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(answered.size(), 150U);

    const auto store = openStoreAfterwards();
    std::size_t missing = 0;
    for (const std::string& name : answered) {
        // 0 would be a lost upload and 2 one stored twice. The total is not compared here, since a
        // killed server may have stored an upload whose answer never got out.
        if (store->revisionCount(name) != 1) ++missing;
    }
    EXPECT_EQ(missing, 0U) << "of " << answered.size() << " uploads answered 200";
}

TEST_P(ProcessTest, SigtermFinishesTheRequestsInProgressAndExitsCleanly) {
    ChildServer server(args(), dir_.path() / "server.log");
    std::atomic<bool> stopped = false;
    const std::vector<std::string> answered = uploadStream(server.port(), [&](int count) {
        if (count >= 100 && !stopped.exchange(true)) server.signal(SIGTERM);
    });
    const int status = server.wait();
    // WEXITSTATUS has a meaning only when WIFEXITED holds, hence the ASSERT before it.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    const auto store = openStoreAfterwards();
    for (const std::string& name : answered) EXPECT_EQ(store->revisionCount(name), 1) << name;
    // The empty name counts the revisions of all levels. Together with the loop above, equality
    // rules out both a lost upload and one stored without an answer.
    EXPECT_EQ(store->revisionCount(""), static_cast<std::int64_t>(answered.size()))
        << "an upload stored must have been answered: SIGTERM lets in-flight requests finish";

    const std::string log = server.log();
    // Finding these lines first shows that the log was really written; on an empty log the search
    // for the token would pass without testing anything.
    EXPECT_NE(log.find("POST /apps/glidoras/uploadxml.php 200"), std::string::npos);
    EXPECT_NE(log.find("stopped"), std::string::npos);
    EXPECT_EQ(log.find(kToken), std::string::npos) << "the owner token must never be logged";
}

INSTANTIATE_TEST_SUITE_P(Backends, ProcessTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         backendName);

// Fetches are served from memory, which is only right while one process writes the file.
TEST(ProgramStore, ASecondServerOnTheSameSqliteFileIsRefused) {
    TempDir dir;
    ChildServer first({"--data-dir", dir.path().string()}, dir.path() / "first.log");
    // Port 0 lets the system choose a free port, so the exit status 1 comes from the shared data
    // folder and not from a port already in use.
    EXPECT_EQ(ChildServer::runToEnd({"--data-dir", dir.path().string(), "--listen", "127.0.0.1:0"}),
              1);
    first.signal(SIGTERM);
    // The signal only asks the server to stop. The file stays locked until the process has ended,
    // so the second start has to come after this wait.
    ASSERT_TRUE(WIFEXITED(first.wait()));
    // Once the first has gone, the file is free again.
    ChildServer second({"--data-dir", dir.path().string()}, dir.path() / "second.log");
    EXPECT_GT(second.port(), 0);
}

// The fault this mends: the guard was a lock file's existence, so a file left behind blocked
// a start, and deleting it let a second server share the database with a stale cache.
TEST(ProgramStore, TheGuardIsAnOsLockNotAFile) {
    TempDir dir;
    const std::vector<std::string> args = {"--data-dir", dir.path().string()};
    std::ofstream(dir.path() / "levels.sqlite.lock") << "left by an old server\n";
    ChildServer first(args, dir.path() / "first.log");
    EXPECT_GT(first.port(), 0) << "a stale lock file does not block a start";
    // Removes everything but the database and the logs, so a guard that rested on a file beside
    // the database would be gone by now.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        if (entry.path().filename() != "levels.sqlite" && entry.path().extension() != ".log")
            std::filesystem::remove(entry.path());
    }
    EXPECT_EQ(ChildServer::runToEnd({"--data-dir", dir.path().string(), "--listen", "127.0.0.1:0"}),
              1)
        << "deleting files beside the database does not let a second server in";
    ServerConfig config;
    config.dataDir = dir.path();
    EXPECT_THROW(openStore(config), std::runtime_error) << "nor a second store in-process";
    // SIGKILL gives the server no chance to tidy up, so the next start succeeds only if the system
    // itself drops the lock.
    first.signal(SIGKILL);
    first.wait();
    ChildServer afterKill(args, dir.path() / "second.log");
    EXPECT_GT(afterKill.port(), 0) << "the lock goes with the process, however it ends";
}

TEST(ProgramLog, ControlCharactersAreEscapedAndEachRequestIsOneLine) {
    TempDir dir;
    ChildServer server({"--data-dir", dir.path().string()}, dir.path() / "server.log");
    httplib::Client http("127.0.0.1", server.port());
    // %0a decodes to a line break and %1b%5b31m to the terminal code for red. Logged raw, the path
    // would start a second line that looks like a genuine entry with its own timestamp.
    const std::string forged = "/apps/glidoras/%0a2026-01-01T00:00:00.000Z%20fake%1b%5b31m.xml";
    ASSERT_TRUE(http.Get(forged.c_str()));
    // A path of 5001 characters, far over the 1200 that a log line may have below.
    ASSERT_TRUE(http.Get(("/" + std::string(5000, 'a')).c_str()));
    ASSERT_TRUE(
        http.Get("/apps/glidoras/register.php?uname=a&levelname=b&emailid=secret%40mail"
                 "&owner=" +
                 std::string(kToken)));
    server.signal(SIGTERM);
    server.wait();
    const std::string log = server.log();
    EXPECT_EQ(log.find('\x1b'), std::string::npos) << "no escape code reaches a terminal";
    // The doubled backslashes match a literal backslash in the log: the line break must appear as
    // the four characters \x0a, in the same line as the rest of the path and its status 400.
    EXPECT_NE(log.find("\\x0a2026-01-01T00:00:00.000Z fake\\x1b[31m.xml 400"), std::string::npos)
        << log;
    std::istringstream lines(log);
    const std::regex lineStart("^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:.]+Z ");
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 1200U) << "lines are capped";
        // A forged line would carry a valid timestamp and pass the lineStart check, so it needs a
        // check of its own.
        EXPECT_FALSE(line.starts_with("2026-01-01T00:00:00.000Z fake")) << "a forged line";
        EXPECT_TRUE(std::regex_search(line, lineStart)) << line;
    }
    // Both the mail address and the token in the register query contain this word, so one search
    // covers the two.
    EXPECT_EQ(log.find("secret"), std::string::npos) << "query strings are not logged";
    EXPECT_EQ(log.find(kToken), std::string::npos);
    // The status is 404 because level b was never uploaded. The route ends right before the
    // status, which again shows that the query was dropped.
    EXPECT_TRUE(std::regex_search(
        log,
        std::regex("127\\.0\\.0\\.1 GET /apps/glidoras/register\\.php 404 [0-9]+ [0-9.]+ms\n")))
        << "address, method, route, status, bytes and time: " << log;
}

TEST(ProgramFlags, BadFlagsExitWithStatus2) {
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--listen"},
        {"--listen", "nonsense"},
        {"--listen", "127.0.0.1:99999"},
        {"--db", "mysql://x"},
        {"--threads", "0"},
        {"--uploads-per-minute", "-3"},
        {"stray"},
    };
    // runToEnd waits for the process to end, so each of these must be refused before the server
    // starts to serve. Status 2 sets a bad flag apart from the status 1 of a database already in
    // use.
    for (const auto& args : cases) EXPECT_EQ(ChildServer::runToEnd(args), 2) << args[0];
    EXPECT_EQ(ChildServer::runToEnd({"--help"}), 0);
}

}  // namespace
}  // namespace lr::levelserver::test
