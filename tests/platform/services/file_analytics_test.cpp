/*
 * Checks an analytics backend that writes events to one file per day and passes them on to a
 * collector over HTTP. The tests set its clock by hand, work in a scratch folder and run a local
 * collector whose answer they choose. They call flush() before looking, then compare the day files
 * with what was posted. How far sending got must outlast the backend, so one test destroys it and
 * starts another on the same folder.
 */
#include "platform/services/file_analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/engine.h"
#include "tests/services/loopback_collector.h"

namespace lr {
namespace {

namespace chr = std::chrono;
using test::LoopbackCollector;
using test::ScratchDir;

// 2026-12-30 12:00 UTC: the tests' days are counted from it.
constexpr chr::sys_seconds kNoon{chr::seconds{1798632000}};

// A file that cannot be opened gives an empty list, so a size check also catches a missing file.
std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// A backend on a scratch folder whose clock the test sets by hand.
struct Analytics {
    explicit Analytics(const std::filesystem::path& folder, std::string collector = "") {
        FileAnalyticsDef def;
        def.folder = folder;
        def.collectorUrl = std::move(collector);
        def.batchLines = 3;  // so a few events already make several batches
        // The capture copies the shared pointer, not the time: moving *now in a test moves the
        // backend's clock too.
        def.clock = [now = now] { return chr::system_clock::time_point(*now); };
        sdk = std::make_unique<FileAnalytics>(engine, std::move(def));
    }
    void log(const std::string& name) { sdk->logEvent(name, {{"n", std::int64_t{1}}}); }
    // Declared first and so destroyed last, after the backend that was built on it.
    Engine engine;
    std::shared_ptr<chr::sys_seconds> now = std::make_shared<chr::sys_seconds>(kNoon);
    std::unique_ptr<FileAnalytics> sdk;
};

/// The event names a collector took (answered 200), in order.
std::vector<std::string> received(const LoopbackCollector& collector) {
    std::vector<std::string> names;
    for (const auto& post : collector.posts()) {
        // The collector records refused posts as well. Leaving them out gives what was really
        // taken, and an event taken twice would still appear twice.
        if (post.status != 200) continue;
        for (const auto& event : nlohmann::json::parse(post.body)) {
            names.push_back(event["name"].get<std::string>());
        }
    }
    return names;
}

TEST(FileAnalytics, EventsGoToOneFilePerDayAndFilesOlderThanThirtyDaysGo) {
    ScratchDir dir;
    const auto folder = dir.path() / "analytics";
    Analytics a(folder);
    a.log("first");
    *a.now += chr::days{1};
    a.log("second");
    a.log("third");
    a.sdk->flush();
    EXPECT_EQ(linesOf(folder / "2026-12-30.jsonl").size(), 1u);
    const auto next = linesOf(folder / "2026-12-31.jsonl");
    ASSERT_EQ(next.size(), 2u);
    // The first line of the second day has to be "second": lines keep the order of logging, and
    // the change of day falls between two events.
    const auto event = nlohmann::json::parse(next[0]);
    EXPECT_EQ(event["name"], "second");
    EXPECT_EQ(event["time"], "2026-12-31T12:00:00Z");
    EXPECT_EQ(event["params"]["n"], 1);
    EXPECT_FALSE(event["id"].get<std::string>().empty());

    // Thirty days on, the first day is still kept; the thirty-first day on it goes.
    *a.now = kNoon + chr::days{30};
    a.log("a month on");
    a.sdk->flush();
    EXPECT_TRUE(std::filesystem::exists(folder / "2026-12-30.jsonl"));
    *a.now += chr::days{1};
    a.log("and a day");
    a.sdk->flush();
    EXPECT_FALSE(std::filesystem::exists(folder / "2026-12-30.jsonl"));
    // The limit is counted in days of age: the first file stays at 30 and goes at 31. This one is
    // a day younger, so it is 30 days old now and still within the limit.
    EXPECT_TRUE(std::filesystem::exists(folder / "2026-12-31.jsonl"));
}

// The collector down, then back, then the game restarted: every event arrives once.
TEST(FileAnalytics, ACollectorThatWasDownGetsEveryEventOnceWhenItIsBack) {
    ScratchDir dir;
    LoopbackCollector collector;
    collector.status = 503;
    std::vector<std::string> logged;
    {
        Analytics a(dir.path(), collector.url("/collect"));
        // With three lines to a batch, five events need two, so the order must hold across batches
        // as well as inside one.
        for (int i = 0; i < 5; ++i) {
            logged.push_back("e" + std::to_string(i));
            a.log(logged.back());
        }
        a.sdk->flush();
        EXPECT_FALSE(collector.posts().empty()) << "it tried";
        a.sdk->beginFrame();
        EXPECT_TRUE(a.engine.log().contains("did not take")) << "and said so once";
        EXPECT_TRUE(received(collector).empty());
        collector.status = 200;
        a.sdk->flush();
        EXPECT_EQ(received(collector), logged) << "all of them, in order";
        a.sdk->flush();
        EXPECT_EQ(received(collector), logged) << "and nothing again";
    }
    // Started again on the same folder: nothing that was taken goes twice, the new one goes.
    const std::size_t before = collector.posts().size();
    Analytics again(dir.path(), collector.url("/collect"));
    again.log("after restart");
    again.sdk->flush();
    logged.push_back("after restart");
    EXPECT_EQ(received(collector), logged);
    EXPECT_EQ(collector.posts().size(), before + 1);
    EXPECT_EQ(collector.posts().back().path, "/collect");
}

TEST(FileAnalytics, ACollectorNobodyListensOnKeepsTheEventsOnDisk) {
    ScratchDir dir;
    int closedPort = 0;
    {
        // Borrows a free port and closes it again at the end of the block, so connecting to it is
        // refused.
        LoopbackCollector gone;
        closedPort = gone.port();
    }
    Analytics a(dir.path(), "http://127.0.0.1:" + std::to_string(closedPort) + "/c");
    a.log("kept");
    a.sdk->flush();
    EXPECT_EQ(linesOf(dir.path() / "2026-12-30.jsonl").size(), 1u);
    // The cursor marks what was taken. Writing it after a failed send would make the next run pass
    // over this event.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "sent.cursor"));
}

TEST(FileAnalytics, SwitchedOffItWritesAndSendsNothing) {
    ScratchDir dir;
    LoopbackCollector collector;
    Analytics a(dir.path(), collector.url("/c"));
    a.sdk->setCollectionEnabled(false);
    a.log("not kept");
    a.sdk->flush();
    EXPECT_TRUE(AnalyticsFolder(dir.path()).dayFiles().empty());
    EXPECT_TRUE(collector.posts().empty());
    a.sdk->setCollectionEnabled(true);
    a.log("kept");
    a.sdk->flush();
    // The event logged while collection was off was dropped, not put by: switching on again must
    // not send it.
    EXPECT_EQ(received(collector), std::vector<std::string>{"kept"});
}

}  // namespace
}  // namespace lr
