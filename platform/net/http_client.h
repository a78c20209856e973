#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/http_await.h"
#include "platform/net/http_request.h"
#include "platform/net/http_response.h"
#include "platform/net/http_transfer.h"

namespace lr {

/// HTTP and HTTPS on libcurl. Transfers run on one worker thread of the client's own (curl's
/// multi interface), so the main thread never waits on the network; a routine awaits a
/// transfer with `co_await` (HttpAwait) and resumes on the main thread.
///
/// Every request runs under the client's limits; redirects are not followed and only http://
/// and https:// are spoken. An answer's body is capped at kMaxBody bytes: past it the transfer
/// ends with an error, since a server's answer is outside input.
class HttpClient {
public:
    static constexpr std::size_t kMaxBody = 8 * 1024 * 1024;

    explicit HttpClient(HttpLimits limits = {});
    /// Ends the transfers still running (each finishes with the error "cancelled") and joins
    /// the worker.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Starts `request` on the worker and returns at once. Any thread.
    std::shared_ptr<const HttpTransfer> send(HttpRequest request);
    /// Shorthands for a routine's `co_await`.
    HttpAwait get(std::string url);
    HttpAwait postMultipart(std::string url, std::vector<FormPart> form);

    const HttpLimits& limits() const { return limits_; }

private:
    struct Worker;
    HttpLimits limits_;
    std::unique_ptr<Worker> worker_;
};

}  // namespace lr
