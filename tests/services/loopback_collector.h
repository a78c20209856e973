#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace lr::test {

/// A real HTTP server on a free loopback port that keeps every POST it is sent (target and
/// body) and answers each with `status` (200 unless a test says otherwise).
class LoopbackCollector {
public:
    LoopbackCollector();
    ~LoopbackCollector();
    LoopbackCollector(const LoopbackCollector&) = delete;
    LoopbackCollector& operator=(const LoopbackCollector&) = delete;

    int port() const { return port_; }
    /// "http://127.0.0.1:<port><path>".
    std::string url(const std::string& path) const;
    std::atomic<int> status{200};

    struct Post {
        std::string path;
        std::map<std::string, std::string> query;
        std::string body;
        int status = 0;  ///< what it was answered
    };
    std::vector<Post> posts() const;

private:
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<Post> posts_;
};

/// A temporary folder removed with its contents.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace lr::test
