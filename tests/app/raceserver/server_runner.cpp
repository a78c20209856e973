/*
 * Binds a server on the caller's thread, so the port is known when the constructor returns, then
 * runs it on a second thread until stop() ends and joins it. Both threads touch the log lines, so
 * a mutex guards them.
 */
#include "tests/app/raceserver/server_runner.h"

#include <chrono>

namespace lr::raceserver {

ServerRunner::ServerRunner(RaceServerConfig config) {
    // Port 0 lets the system pick a free port, read back after bind().
    config.port = 0;
    config.host = "127.0.0.1";
    // A seed of 0 counts as unset and becomes 17.
    config.seed = config.seed ? config.seed : 17;
    config.log = [this](std::string_view line) {
        std::lock_guard lock(mutex_);
        lines_.emplace_back(line);
    };
    server_ = std::make_unique<RaceServer>(std::move(config));
    if (!server_->bind()) throw std::runtime_error("the race server cannot bind on loopback");
    port_ = server_->port();
    thread_ = std::thread([this] { server_->run(); });
}

ServerRunner::~ServerRunner() {
    stop();
}

void ServerRunner::stop() {
    // False after the first join, so the destructor may follow an explicit stop().
    if (!thread_.joinable()) return;
    server_->stop();
    thread_.join();
}

bool ServerRunner::logContains(const std::string& text) const {
    std::lock_guard lock(mutex_);
    for (const std::string& line : lines_) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

std::vector<std::string> ServerRunner::logLines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool eventually(const std::function<bool()>& done, const std::function<void()>& step,
                double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (step) step();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace lr::raceserver
