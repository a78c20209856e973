#pragma once

#include <memory>
#include <utility>

#include "platform/core/routine.h"
#include "platform/net/http_transfer.h"

namespace lr {

/// Awaits a request inside a timed routine: the routine resumes on the main thread, in the
/// first frame after the transfer has finished, and gets its response.
///
///     HttpResponse answer = co_await httpClient(engine()).get(url);
///
/// A routine stopped while it waits leaves the transfer to finish on its own; nothing is
/// resumed then.
struct HttpAwait {
    std::shared_ptr<const HttpTransfer> transfer;

    bool await_ready() const { return transfer->done(); }
    void await_suspend(Routine::Handle h) const {
        WaitUntil{[t = transfer] { return t->done(); }}.await_suspend(h);
    }
    HttpResponse await_resume() const { return transfer->response(); }
};

}  // namespace lr
