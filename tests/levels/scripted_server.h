#pragma once

#include <httplib.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lr {

/// A real HTTP server on a free loopback port whose answers a test writes: for the answers the
/// level server itself never gives (a registration answered "Success", a page without rows).
/// It records every request's path and query, and every uploaded form's fields.
class ScriptedServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    ScriptedServer();
    ~ScriptedServer();

    /// Answers GET or POST `path` with `handler`; all before start().
    void get(const std::string& path, Handler handler);
    void post(const std::string& path, Handler handler);
    /// Starts answering; requests sent before wait in the socket's queue.
    void start();
    /// "http://127.0.0.1:<port>".
    std::string root() const;
    /// Each request as "path?query" (query parameters in the order sent), oldest first.
    std::vector<std::string> requests() const;
    /// The fields of each multipart upload as "name=value" (files by name only).
    std::vector<std::vector<std::string>> forms() const;

private:
    void note(const httplib::Request& req);

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::vector<std::vector<std::string>> forms_;
};

}  // namespace lr
