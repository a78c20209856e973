#pragma once

#include <functional>
#include <vector>

namespace lr {

/// Events an ad network owes its listeners, delivered together at the start of a later frame,
/// as a phone SDK's callbacks arrive after the call that caused them. Main thread only.
class AdEventQueue {
public:
    void post(std::function<void()> event) { pending_.push_back(std::move(event)); }
    /// Runs what was posted before this call; what those events post waits for the next one.
    void deliver() {
        std::vector<std::function<void()>> now;
        now.swap(pending_);
        for (auto& event : now) event();
    }
    bool empty() const { return pending_.empty(); }

private:
    std::vector<std::function<void()>> pending_;
};

}  // namespace lr
