#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/raceserver/race_server.h"

namespace lr::raceserver {

/// A real race server on a free loopback port, run on its own thread for one test. Its log
/// lines are kept so tests can assert on them.
class ServerRunner {
public:
    explicit ServerRunner(RaceServerConfig config = {});
    /// Stops the server (telling its players) and joins its thread.
    ~ServerRunner();

    int port() const { return port_; }
    RaceServer& server() { return *server_; }
    bool logContains(const std::string& text) const;
    std::vector<std::string> logLines() const;
    /// Stops and joins now; later calls do nothing.
    void stop();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::unique_ptr<RaceServer> server_;
    std::thread thread_;
    int port_ = 0;
};

/// Calls `step` then `done` until `done` is true or `seconds` of real time have passed; true
/// when it came true. The bound only guards against a hang: no test relies on the speed.
bool eventually(const std::function<bool()>& done, const std::function<void()>& step = {},
                double seconds = 10.0);

}  // namespace lr::raceserver
