/*
 * Takes events on the main thread and leaves disk and network to one worker thread. logEvent()
 * turns an event into a finished line and queues it; work() swaps the queues out under mutex_,
 * then writes and sends with the mutex released. Anything meant for the main thread waits in
 * forMainThread_ and notes_ until beginFrame() delivers it. Sending reads back from the day files,
 * not from memory, so events that could not be sent survive a restart.
 */
#include "platform/services/file_analytics.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/core/engine.h"
#include "platform/services/http_post.h"

namespace lr {
namespace {

namespace chr = std::chrono;

std::string isoTime(chr::system_clock::time_point t) {
    const auto seconds = chr::floor<chr::seconds>(t);
    const chr::year_month_day date{chr::floor<chr::days>(seconds)};
    const chr::hh_mm_ss time{seconds - chr::floor<chr::days>(seconds)};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

// Not the game's own generator: a session name must differ between runs of the same seed,
// and drawing it must not change what the seeded generator gives the game.
std::string newSession() {
    std::random_device device;
    char text[20];
    std::snprintf(text, sizeof text, "%08x%08x", device(), device());
    return text;
}

// Starts as an object so that an event without parameters gives {} rather than null. Parameters
// keep their order, and a repeated name overwrites the earlier value.
nlohmann::ordered_json paramsJson(const std::vector<AnalyticsParam>& params) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const AnalyticsParam& p : params) {
        std::visit([&](const auto& v) { out[p.name] = v; }, p.value);
    }
    return out;
}

}  // namespace

// The thread starts running work() as soon as worker_ is constructed, so worker_ must be declared
// after the members it uses: members are initialised in order of declaration. With nextSend_ at
// the present moment, the first send is due at once.
FileAnalytics::FileAnalytics(Engine& engine, FileAnalyticsDef def)
    : engine_(engine),
      def_(std::move(def)),
      folder_(def_.folder),
      session_(newSession()),
      nextSend_(chr::steady_clock::now()),
      worker_([this] { work(); }) {}

// stop_ is set under the mutex so that the worker cannot miss it between testing its condition and
// going to sleep. Its last pass still writes the queued events to disk but sends nothing.
FileAnalytics::~FileAnalytics() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

// Gives wall time for stamps, day files and pruning; send times use the steady clock. Both threads
// call this, so a clock in def_ must allow that.
chr::system_clock::time_point FileAnalytics::now() const {
    return def_.clock ? def_.clock() : chr::system_clock::now();
}

void FileAnalytics::checkAndFixDependencies(std::function<void(bool, const std::string&)> answer) {
    std::lock_guard lock(mutex_);
    jobs_.push_back([this, answer = std::move(answer)] {
        std::string why;
        const bool ok = folder_.prepare(why);
        if (ok) folder_.prune(now(), def_.keepDays);
        const std::string status = ok ? "available: " + folder_.path().string() : why;
        // work() runs jobs with the mutex released, so taking it here does not deadlock. The
        // answer is queued rather than called, since this is the worker thread.
        std::lock_guard relock(mutex_);
        forMainThread_.push_back([answer, ok, status] { answer(ok, status); });
    });
    wake_.notify_all();
}

void FileAnalytics::logEvent(std::string_view name, std::vector<AnalyticsParam> params) {
    if (!enabled_) return;
    // One reading serves both the stamp and the file name, so an event just before midnight lands
    // in the file of its own day, however late it is written.
    const auto at = now();
    // The id joins the run's session name and a running number. sequence_ is changed outside the
    // lock, so logEvent() must stay on one thread.
    nlohmann::ordered_json line = {{"id", session_ + "-" + std::to_string(++sequence_)},
                                   {"time", isoTime(at)},
                                   {"name", std::string(name)},
                                   {"params", paramsJson(params)}};
    // An indent of -1 keeps the JSON on one line, and newlines inside texts are escaped, as the
    // line-based files need. Invalid UTF-8 is replaced instead of throwing an exception.
    Pending pending{AnalyticsFolder::dayFileName(at),
                    line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(pending));
    }
    wake_.notify_all();
}

void FileAnalytics::setCollectionEnabled(bool on) {
    std::lock_guard lock(mutex_);
    enabled_ = on;
    // Off means off: what was waiting for the disk is dropped too.
    if (!on) queue_.clear();
    wake_.notify_all();
}

void FileAnalytics::beginFrame() {
    std::vector<std::function<void()>> calls;
    std::vector<std::string> notes;
    {
        std::lock_guard lock(mutex_);
        calls.swap(forMainThread_);
        notes.swap(notes_);
    }
    // Both lists run with the mutex released, because an answer may call logEvent() or
    // checkAndFixDependencies(), which lock it again.
    for (const std::string& n : notes) engine_.log().write(n);
    for (auto& call : calls) call();
}

// Blocks until the worker ends a pass that began after this call. If flushAsked_ was 4, the ticket
// is 5, and the wait ends when flushDone_ reaches 5 or the service stops. It also makes a send due
// at once, even during a retry wait.
void FileAnalytics::flush() {
    std::unique_lock lock(mutex_);
    const std::uint64_t ticket = ++flushAsked_;
    wake_.notify_all();
    flushed_.wait(lock, [&] { return flushDone_ >= ticket || stop_; });
}

// Locks mutex_ itself, so it must not be called while holding it.
void FileAnalytics::note(std::string line) {
    std::lock_guard lock(mutex_);
    notes_.push_back("analytics: " + std::move(line));
}

void FileAnalytics::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        const bool sending = !def_.collectorUrl.empty() && enabled_;
        auto ready = [&] {
            return stop_ || !queue_.empty() || !jobs_.empty() || flushAsked_ > flushDone_;
        };
        if (sending) {
            // The deadline lets unsent events go out even when nothing new arrives. Without
            // sending there is no deadline to keep, and the other branch sleeps until there is
            // work.
            wake_.wait_until(lock, nextSend_, ready);
        } else {
            wake_.wait(lock, ready);
        }
        std::vector<Pending> lines;
        lines.swap(queue_);
        std::vector<std::function<void()>> jobs;
        jobs.swap(jobs_);
        // Both values are copied together with the queues. A flush or stop asked for after this
        // point gets another pass, which also picks up lines queued in the meantime.
        const std::uint64_t flushTicket = flushAsked_;
        const bool stopping = stop_;
        lock.unlock();
        // Jobs run before lines, so a folder check queued in the same pass makes the folder before
        // the first append.
        for (auto& job : jobs) job();
        writeLines(lines);
        const bool due = chr::steady_clock::now() >= nextSend_ || flushTicket > flushDone_;
        if (!stopping && enabled_ && !def_.collectorUrl.empty() && due) sendUnsent();
        lock.lock();
        // Marked done even if sending failed: flush() waits for an attempt, not for delivery.
        flushDone_ = flushTicket;
        flushed_.notify_all();
        if (stopping) return;
    }
}

void FileAnalytics::writeLines(std::vector<Pending>& lines) {
    for (const Pending& p : lines) {
        // Tested for each line, so switching collection off midway drops the rest of the batch.
        if (!enabled_) return;
        if (p.file != lastDay_) {
            // A new day: the oldest day leaves the folder.
            folder_.prune(now(), def_.keepDays);
            lastDay_ = p.file;
        }
        std::string why;
        if (!folder_.append(p.file, p.line, why)) {
            // Lost rather than kept in memory without end: analytics must never grow the
            // game while the disk refuses.
            note(why + "; an event was dropped");
        }
    }
}

void FileAnalytics::sendUnsent() {
    AnalyticsFolder::Cursor cursor = folder_.readCursor();
    while (!stop_ && enabled_) {
        const AnalyticsFolder::Batch batch = folder_.nextBatch(cursor, def_.batchLines);
        if (batch.lines.empty()) break;
        // sendBatch() has already set nextSend_ to the retry time; going on to the end would
        // overwrite it with the regular interval.
        if (!sendBatch(batch)) return;
        // The cursor moves only after the collector took the batch. If the program dies between
        // the two, the batch goes again with the same event ids.
        if (!folder_.writeCursor(batch.end)) {
            // Without the cursor on disk the same events would go again after a restart.
            note("cannot keep how far the collector got in " + folder_.path().string() +
                 "; sending waits");
            nextSend_ = chr::steady_clock::now() + def_.longestRetry;
            return;
        }
        cursor = batch.end;
    }
    nextSend_ = chr::steady_clock::now() + def_.sendEvery;
}

bool FileAnalytics::sendBatch(const AnalyticsFolder::Batch& batch) {
    std::string body = "[";
    std::size_t events = 0;
    for (const std::string& line : batch.lines) {
        // A damaged line (a disk fault, an edit by hand) is passed over, not sent as JSON it
        // is not.
        if (!nlohmann::json::accept(line)) continue;
        body += (events++ ? "," : "") + line;
    }
    body += "]";
    // A batch of damaged lines only counts as sent, so the cursor moves past it instead of meeting
    // it forever.
    if (events == 0) return true;
    HttpPostRequest request{def_.collectorUrl, body, "application/json"};
    const HttpPostResult result = httpPost(request, &stop_);
    if (result.ok()) {
        if (collectorDown_) note("the collector at " + def_.collectorUrl + " takes events again");
        collectorDown_ = false;
        retryWait_ = chr::milliseconds{0};
        return true;
    }
    // The wait doubles up to a ceiling: with a firstRetry of 5 s and a longestRetry of 60 s it
    // runs 5, 10, 20, 40, 60, 60. A success resets it to zero, so the next failure starts from
    // firstRetry.
    retryWait_ =
        retryWait_.count() == 0 ? def_.firstRetry : std::min(retryWait_ * 2, def_.longestRetry);
    nextSend_ = chr::steady_clock::now() + retryWait_;
    // Only the first failure in a row is noted, so a long outage does not fill the log.
    if (!collectorDown_ && result.error != "cancelled") {
        note("the collector at " + def_.collectorUrl + " did not take " + std::to_string(events) +
             " events (" + result.error + "); they wait on disk and go later");
    }
    collectorDown_ = true;
    return false;
}

}  // namespace lr
