#pragma once

#include <atomic>

#include "platform/net/http_response.h"

namespace lr {

/// A request in flight, shared by the client's worker (which fills it) and whoever waits for
/// it on the main thread. The response may be read once done() is true, and never changes
/// after that.
class HttpTransfer {
public:
    bool done() const { return done_.load(std::memory_order_acquire); }
    /// Valid once done(); before that it is being written by the worker.
    const HttpResponse& response() const { return response_; }

    /// The worker's side: sets the response, then marks it done. Called once.
    void finish(HttpResponse response) {
        response_ = std::move(response);
        done_.store(true, std::memory_order_release);
    }

private:
    HttpResponse response_;
    std::atomic<bool> done_{false};
};

}  // namespace lr
