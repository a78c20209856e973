/*
 * Records each request and then lets the test's handler answer it. The constructor already binds
 * the port, so root() is valid before start() runs the listening loop on its own thread. Handlers
 * run on the server's threads while the test reads, so a mutex guards both records and the readers
 * return copies.
 */
#include "tests/levels/scripted_server.h"

namespace lr {

ScriptedServer::ScriptedServer() {
    // One request per connection: stop() then need not wait out a kept-alive client.
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
}

ScriptedServer::~ScriptedServer() {
    server_.stop();
    // A server that was never started has no thread, and joining one would throw.
    if (thread_.joinable()) thread_.join();
}

void ScriptedServer::start() {
    if (!thread_.joinable()) thread_ = std::thread([this] { server_.listen_after_bind(); });
}

void ScriptedServer::note(const httplib::Request& req) {
    std::lock_guard lock(mutex_);
    // Taken from the raw target, because httplib's parsed parameters are sorted by name.
    std::string query;
    const auto q = req.target.find('?');
    if (q != std::string::npos) query = req.target.substr(q);
    requests_.push_back(req.path + query);
    if (!req.files.empty()) {
        std::vector<std::string> fields;
        for (const auto& [name, file] : req.files) {
            fields.push_back(file.filename.empty() ? name + "=" + file.content
                                                   : name + "=" + file.filename);
        }
        forms_.push_back(fields);
    }
}

void ScriptedServer::get(const std::string& path, Handler handler) {
    server_.Get(path, [this, handler](const httplib::Request& req, httplib::Response& res) {
        // Noted before the handler answers, so a client that has its response finds the request
        // already recorded.
        note(req);
        handler(req, res);
    });
}

void ScriptedServer::post(const std::string& path, Handler handler) {
    server_.Post(path, [this, handler](const httplib::Request& req, httplib::Response& res) {
        note(req);
        handler(req, res);
    });
}

std::string ScriptedServer::root() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

std::vector<std::string> ScriptedServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<std::vector<std::string>> ScriptedServer::forms() const {
    std::lock_guard lock(mutex_);
    return forms_;
}

}  // namespace lr
