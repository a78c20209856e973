#include "tests/services/loopback_collector.h"

#include <httplib.h>
#include <stdlib.h>

#include <chrono>

namespace lr::test {

LoopbackCollector::LoopbackCollector() : server_(std::make_unique<httplib::Server>()) {
    server_->Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
        response.status = status.load();
        {
            std::lock_guard lock(mutex_);
            std::map<std::string, std::string> query(request.params.begin(), request.params.end());
            posts_.push_back({request.path, std::move(query), request.body, response.status});
        }
        response.set_content("ok", "text/plain");
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop that comes before the accept loop has started would be missed: wait for it.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackCollector::~LoopbackCollector() {
    server_->stop();
    thread_.join();
}

std::string LoopbackCollector::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<LoopbackCollector::Post> LoopbackCollector::posts() const {
    std::lock_guard lock(mutex_);
    return posts_;
}

ScratchDir::ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lr-services-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace lr::test
