#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/analytics_folder.h"
#include "platform/services/analytics_sdk.h"

namespace lr {

class Engine;

/// How the analytics backend is set up. Times are real time: the worker keeps the wall
/// clock whatever the game's does.
struct FileAnalyticsDef {
    std::filesystem::path folder;  ///< <data-dir>/analytics
    /// Where batches are POSTed as a JSON array of events; empty: they stay on disk only.
    std::string collectorUrl;
    /// The time events are stamped with and day files named by; tests give a fixed one.
    std::function<std::chrono::system_clock::time_point()> clock;
    int keepDays = 30;
    std::size_t batchLines = 200;
    std::chrono::milliseconds sendEvery{15000};  ///< between batches while the collector takes them
    std::chrono::milliseconds firstRetry{30000};     ///< after the collector first refuses
    std::chrono::milliseconds longestRetry{600000};  ///< the retry wait doubles up to this
};

/// Analytics on our own terms: every event is a JSON line in a file per day under the data
/// folder, kept `keepDays` days; with a collector, the lines are also POSTed to it in
/// batches, oldest first. The collector's acknowledgement moves a cursor kept on disk, so an
/// event is sent once it is taken and never again, across restarts; while the collector is
/// down the events wait and are retried with a growing pause. Each event carries an "id"
/// unique to it, so a collector can drop the repeat of a batch whose answer was lost.
///
/// The disk and the network are left to one worker thread: the main thread only hands it
/// lines, so a slow disk or a dead collector never holds a frame.
class FileAnalytics : public AnalyticsSdk {
public:
    FileAnalytics(Engine& engine, FileAnalyticsDef def);
    /// Writes what is still queued, then stops the worker (a POST under way is cancelled).
    ~FileAnalytics() override;

    void checkAndFixDependencies(std::function<void(bool, const std::string&)> answer) override;
    void logEvent(std::string_view name, std::vector<AnalyticsParam> params) override;
    void setCollectionEnabled(bool on) override;
    bool collectionEnabled() const override { return enabled_.load(); }
    /// Delivers the dependency answer and the worker's log lines on the main thread.
    void beginFrame() override;

    /// Waits until everything logged so far is on disk and, with a collector, one attempt to
    /// send what is unsent has been made now, whatever the retry pause. For tests and exit.
    void flush();

private:
    struct Pending {
        std::string file;
        std::string line;
    };
    void work();
    void writeLines(std::vector<Pending>& lines);
    void sendUnsent();
    bool sendBatch(const AnalyticsFolder::Batch& batch);
    void note(std::string line);
    std::chrono::system_clock::time_point now() const;

    Engine& engine_;
    FileAnalyticsDef def_;
    AnalyticsFolder folder_;
    std::atomic<bool> enabled_{true};
    std::atomic<bool> stop_{false};
    std::string session_;
    std::uint64_t sequence_ = 0;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable flushed_;
    std::vector<Pending> queue_;
    std::vector<std::function<void()>> jobs_;
    std::vector<std::function<void()>> forMainThread_;
    std::vector<std::string> notes_;
    std::uint64_t flushAsked_ = 0;
    std::uint64_t flushDone_ = 0;

    // The worker's own.
    std::string lastDay_;
    std::chrono::steady_clock::time_point nextSend_;
    std::chrono::milliseconds retryWait_{0};
    bool collectorDown_ = false;

    std::thread worker_;
};

}  // namespace lr
