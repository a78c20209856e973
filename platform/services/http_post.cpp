/*
 * Sends one POST with libcurl and blocks until it ends, turning each kind of failure into text in
 * the result's error. AsyncHttpPost runs the same call on its own thread and shares two flags with
 * it: one asks the transfer to stop, the other says the result may be read.
 */
#include "platform/services/http_post.h"

#include <curl/curl.h>

#include <mutex>

namespace lr {
namespace {

// An answer to a POST is a short acknowledgement; anything longer is not worth keeping.
constexpr std::size_t kLongestAnswer = 1 << 20;

// POSTs can start on several threads at once; call_once lets one set curl up while the others wait
// for it.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t keepAnswer(char* data, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    const std::size_t bytes = size * count;
    // A body of exactly 1,048,576 bytes still fits. When a piece would pass that, what was kept
    // before it stays in the result.
    if (body->size() + bytes > kLongestAnswer) return 0;  // ends the transfer with an error
    body->append(data, bytes);
    return bytes;
}

int checkStop(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A null flag means the transfer cannot be cancelled; returning 1 makes curl give up with
    // CURLE_ABORTED_BY_CALLBACK.
    const auto* stop = static_cast<const std::atomic<bool>*>(user);
    return stop && stop->load() ? 1 : 0;
}

bool webAddress(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct HeaderListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

}  // namespace

HttpPostResult httpPost(const HttpPostRequest& request, const std::atomic<bool>* stop) {
    HttpPostResult result;
    if (!webAddress(request.url)) {
        result.error = "not an http(s) address";
        return result;
    }
    initCurlOnce();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        result.error = "curl could not start";
        return result;
    }
    std::unique_ptr<curl_slist, HeaderListDeleter> headers;
    if (!request.contentType.empty()) {
        const std::string line = "Content-Type: " + request.contentType;
        headers.reset(curl_slist_append(nullptr, line.c_str()));
    }
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    // Curl does not copy the body, so the request must stay unchanged until the transfer ends. The
    // explicit size lets it contain zero bytes.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    if (headers) curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectLimit.count()));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalLimit.count()));
    // Keeps curl from using signals for its timeouts, which would be unsafe with several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, keepAnswer);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &result.body);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, checkStop);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, stop);
    // Curl leaves the progress callback off by default; without this line checkStop would not be
    // called.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    const CURLcode code = curl_easy_perform(c);
    // Stays 0 when no response arrived.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.status);
    if (code == CURLE_ABORTED_BY_CALLBACK) {
        result.error = "cancelled";
    } else if (code != CURLE_OK) {
        result.error = curl_easy_strerror(code);
    } else if (result.status >= 400) {
        result.error = "HTTP " + std::to_string(result.status);
    }
    return result;
}

AsyncHttpPost::AsyncHttpPost(HttpPostRequest request)
    : thread_([this, r = std::move(request)] {
          result_ = httpPost(r, &stop_);
          // Set after the result is written; the release pairs with the acquire in done(), so a
          // caller that sees true also sees the whole result.
          done_.store(true, std::memory_order_release);
      }) {}

AsyncHttpPost::~AsyncHttpPost() {
    // Set before the join, which would otherwise wait for the transfer to finish or time out.
    stop_.store(true);
    thread_.join();
}

}  // namespace lr
