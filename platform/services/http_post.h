#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace lr {

/// One HTTP POST. The URL must be http:// or https:// and already percent-encoded.
struct HttpPostRequest {
    std::string url;
    std::string body;         ///< may be empty: a POST with no body
    std::string contentType;  ///< empty: none is sent
    std::chrono::milliseconds connectLimit{5000};
    std::chrono::milliseconds totalLimit{20000};
};

/// What a POST gave: `error` is empty on success; a transport failure gives curl's reason and
/// a status of 400 or above gives "HTTP <status>".
struct HttpPostResult {
    long status = 0;
    std::string body;
    std::string error;
    bool ok() const { return error.empty(); }
};

/// Sends `request` and waits for the answer on the calling thread: never call it on the main
/// thread. `stop`, when given, ends the transfer early (error "cancelled") once it turns true.
/// Redirects are not followed; the answer's body is kept up to 1 MiB.
HttpPostResult httpPost(const HttpPostRequest& request, const std::atomic<bool>* stop = nullptr);

/// A POST on a thread of its own, for a routine on the main thread to wait for:
///
///     AsyncHttpPost post(request);
///     co_await WaitUntil{[&] { return post.done(); }};
///
/// Destroying it before it is done cancels the transfer and joins the thread.
class AsyncHttpPost {
public:
    explicit AsyncHttpPost(HttpPostRequest request);
    ~AsyncHttpPost();
    AsyncHttpPost(const AsyncHttpPost&) = delete;
    AsyncHttpPost& operator=(const AsyncHttpPost&) = delete;

    bool done() const { return done_.load(std::memory_order_acquire); }
    /// Valid once done().
    const HttpPostResult& result() const { return result_; }

private:
    HttpPostResult result_;
    std::atomic<bool> done_{false};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace lr
