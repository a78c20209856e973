/*
 * Runs HTTP transfers on one worker thread per client, through a curl multi handle. send queues
 * the request with a shared HttpTransfer and wakes the worker, which starts queued requests, lets
 * curl work and finishes each transfer with its response; the caller reads the result from the
 * same HttpTransfer. The curl handles and the running map belong to the worker until the
 * destructor has joined it. Until then other threads touch only the queue, under the mutex, the
 * stop flag and curl_multi_wakeup.
 */
#include "platform/net/http_client.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

namespace lr {

namespace {

/// curl_global_init is not safe to race with other curl calls; every client shares one.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

/// Whether the URL names a scheme the client speaks; curl is told the same, this gives the
/// caller a clear reason instead of curl's.
bool isHttpUrl(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace

/// One transfer on the worker: the curl handle and everything it points into.
struct Active {
    std::shared_ptr<HttpTransfer> transfer;
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    bool overCap = false;
    char errorText[CURL_ERROR_SIZE] = {};

    Active() = default;
    // curl holds raw pointers to this object and its errorText, so it must stay at one address.
    // Moving the unique_ptr that owns it leaves it in place.
    Active(const Active&) = delete;
    Active& operator=(const Active&) = delete;
    // The easy handle must have left the multi handle by now; collectFinished and ~Worker both
    // remove it first.
    ~Active() {
        if (mime) curl_mime_free(mime);
        if (headers) curl_slist_free_all(headers);
        if (easy) curl_easy_cleanup(easy);
    }
};

struct HttpClient::Worker {
    explicit Worker(const HttpLimits& l) : limits(l) {
        initCurlOnce();
        multi = curl_multi_init();
        // Started last, because run uses multi at once. The members declared below are already
        // initialised when this body runs.
        thread = std::thread([this] { run(); });
    }
    ~Worker() {
        // The flag is set before the wake-up, so the worker sees it when its poll returns. After
        // the join no other thread uses running or queued, so they need no lock, and what is left
        // in them is finished as cancelled so that nobody waits for it forever.
        stopping.store(true);
        curl_multi_wakeup(multi);
        thread.join();
        for (auto& [easy, active] : running) {
            curl_multi_remove_handle(multi, easy);
            active->transfer->finish({0, {}, "cancelled"});
        }
        running.clear();
        for (auto& [request, transfer] : queued) transfer->finish({0, {}, "cancelled"});
        curl_multi_cleanup(multi);
    }

    void enqueue(HttpRequest request, std::shared_ptr<HttpTransfer> transfer) {
        {
            std::lock_guard lock(mutex);
            queued.emplace_back(std::move(request), std::move(transfer));
        }
        // Without this a new request could sit out the worker's poll, up to 1000 ms. A wake-up
        // sent before the poll begins makes that poll return at once.
        curl_multi_wakeup(multi);
    }

    void run() {
        while (!stopping.load()) {
            startQueued();
            int stillRunning = 0;
            curl_multi_perform(multi, &stillRunning);
            collectFinished();
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
    }

    void startQueued() {
        std::vector<std::pair<HttpRequest, std::shared_ptr<HttpTransfer>>> batch;
        {
            std::lock_guard lock(mutex);
            // Takes the whole queue in one swap, so send is not held up while the curl handles are
            // set up.
            batch.swap(queued);
        }
        for (auto& [request, transfer] : batch) start(request, std::move(transfer));
    }

    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
        auto* active = static_cast<Active*>(user);
        const std::size_t n = size * count;
        // Checked before appending, so the body never grows past kMaxBody; one of exactly that
        // size still passes.
        if (active->body.size() + n > kMaxBody) {
            active->overCap = true;
            return 0;  // curl ends the transfer with a write error
        }
        active->body.append(data, n);
        return n;
    }

    void start(const HttpRequest& request, std::shared_ptr<HttpTransfer> transfer) {
        if (!isHttpUrl(request.url)) {
            transfer->finish({0, {}, "not an http:// or https:// address: " + request.url});
            return;
        }
        auto active = std::make_unique<Active>();
        active->transfer = std::move(transfer);
        CURL* easy = curl_easy_init();
        active->easy = easy;
        // curl copies the URL, so the request may go once start returns. It does not copy the
        // error buffer or the header list, so Active keeps those.
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Signals act on the whole process, so curl must not use them for timeouts on a worker
        // thread.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(limits.connect.count()));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total.count()));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Worker::onBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, active.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, active->errorText);
        if (!request.form.empty()) attachForm(*active, request.form);
        curl_multi_add_handle(multi, easy);
        running.emplace(easy, std::move(active));
    }

    static void attachForm(Active& active, const std::vector<FormPart>& form) {
        active.mime = curl_mime_init(active.easy);
        for (const FormPart& part : form) {
            curl_mimepart* p = curl_mime_addpart(active.mime);
            curl_mime_name(p, part.name.c_str());
            // Copied by explicit size, so a value may hold zero bytes.
            curl_mime_data(p, part.value.data(), part.value.size());
            if (!part.fileName.empty()) curl_mime_filename(p, part.fileName.c_str());
            if (!part.contentType.empty()) curl_mime_type(p, part.contentType.c_str());
        }
        curl_easy_setopt(active.easy, CURLOPT_MIMEPOST, active.mime);
        // No "Expect: 100-continue" round trip: the form is small and some servers stall on it.
        active.headers = curl_slist_append(nullptr, "Expect:");
        curl_easy_setopt(active.easy, CURLOPT_HTTPHEADER, active.headers);
    }

    void collectFinished() {
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* easy = msg->easy_handle;
            // Read before the handle is removed, since removal invalidates msg.
            const CURLcode result = msg->data.result;
            curl_multi_remove_handle(multi, easy);
            auto found = running.find(easy);
            if (found == running.end()) continue;
            std::unique_ptr<Active> active = std::move(found->second);
            running.erase(found);
            active->transfer->finish(responseOf(*active, result));
        }
    }

    static HttpResponse responseOf(Active& active, CURLcode result) {
        HttpResponse response;
        // Gives 0 when no answer arrived.
        curl_easy_getinfo(active.easy, CURLINFO_RESPONSE_CODE, &response.status);
        response.body = std::move(active.body);
        // The cap comes first because curl reports it as a mere write error. An answer with status
        // 404 gets the error "HTTP 404" and keeps its body; a 302 sets no error here.
        if (active.overCap) {
            response.error = "answer longer than " + std::to_string(kMaxBody) + " bytes";
        } else if (result != CURLE_OK) {
            response.error = active.errorText[0] ? active.errorText : curl_easy_strerror(result);
        } else if (response.status >= 400) {
            response.error = "HTTP " + std::to_string(response.status);
        }
        return response;
    }

    HttpLimits limits;
    CURLM* multi = nullptr;
    std::thread thread;
    std::atomic<bool> stopping{false};
    std::mutex mutex;
    std::vector<std::pair<HttpRequest, std::shared_ptr<HttpTransfer>>> queued;
    std::unordered_map<CURL*, std::unique_ptr<Active>> running;  ///< worker thread only
};

HttpClient::HttpClient(HttpLimits limits)
    : limits_(limits), worker_(std::make_unique<Worker>(limits_)) {}

// Defaulted here, where Worker is a complete type, as unique_ptr needs. It blocks until the worker
// thread has ended.
HttpClient::~HttpClient() = default;

// Does not wait for the network; failures, a refused URL included, arrive through the transfer.
std::shared_ptr<const HttpTransfer> HttpClient::send(HttpRequest request) {
    auto transfer = std::make_shared<HttpTransfer>();
    worker_->enqueue(std::move(request), transfer);
    return transfer;
}

HttpAwait HttpClient::get(std::string url) {
    // With an empty form no body is attached, and curl's default method is GET.
    return {send({std::move(url), {}})};
}

HttpAwait HttpClient::postMultipart(std::string url, std::vector<FormPart> form) {
    return {send({std::move(url), std::move(form)})};
}

}  // namespace lr
