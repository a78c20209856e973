#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace lr::levelserver {

/// Hears of every level upload committed to a PostgreSQL database by any server process,
/// through LISTEN on a connection of its own, so each process can keep texts in memory and
/// still never serve one older than an upload made elsewhere for longer than the
/// notification takes to arrive (a few milliseconds).
///
/// `onUpload(name)` runs on the listener's thread for each upload by another process.
/// `onGap()` runs whenever uploads may have gone unheard: the connection broke, or is
/// (re)made; caches must be dropped then. `listening()` is false while no connection
/// listens, and a cache must then not be used at all.
class PostgresUploadListener {
public:
    static constexpr const char* kChannel = "lanerider_level_uploads";

    PostgresUploadListener(std::string conninfo, std::function<void(std::string_view)> onUpload,
                           std::function<void()> onGap);
    ~PostgresUploadListener();
    PostgresUploadListener(const PostgresUploadListener&) = delete;
    PostgresUploadListener& operator=(const PostgresUploadListener&) = delete;

    bool listening() const { return listening_; }
    /// This process's mark, sent with its own uploads so it skips its own notifications.
    const std::string& senderId() const { return senderId_; }
    /// The payload of a notification of an upload of `name` by this process.
    std::string payloadFor(std::string_view name) const {
        return senderId_ + " " + std::string(name);
    }

private:
    void run();
    void listenUntilBroken();

    std::string conninfo_;
    std::function<void(std::string_view)> onUpload_;
    std::function<void()> onGap_;
    std::string senderId_;
    std::atomic<bool> listening_ = false;
    std::atomic<bool> stopping_ = false;
    int wakePipe_[2] = {-1, -1};
    std::thread thread_;
};

}  // namespace lr::levelserver
