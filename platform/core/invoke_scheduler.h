#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/tracked.h"

namespace lr {

class Component;
class Log;

/// Delayed named calls on game time. Calls that fall due in the same frame run in the order
/// of their due time, then of scheduling, so a run replays exactly.
class InvokeScheduler {
public:
    /// `name` must outlive the call: Component::invoke passes its handler table's own copy.
    void schedule(Component& target, std::string_view name, double dueTime, float repeatRate);
    /// Drops the waiting calls of `name` (or every call) of `target`, repeating ones
    /// included; a call running now finishes.
    void cancel(const Component& target, std::string_view name);
    void cancelAll(const Component& target);
    /// Whether a call of `name` (or any call) of `target` is waiting.
    bool isPending(const Component& target, std::string_view name) const;
    bool isPending(const Component& target) const;
    /// Runs every call due at or before `now` whose target is alive, active and enabled
    /// (Invoke on a disabled component still runs, as players expect of a timer, but not on
    /// a destroyed one).
    void runDue(double now);
    /// Drops every call (the engine's teardown); calls kept, cancelled ones not yet swept
    /// included.
    void clear() { calls_.clear(); }
    std::size_t size() const { return calls_.size(); }

private:
    struct Call {
        Ref<Component> target;
        std::string_view name;  ///< the handler table's copy
        double dueTime;
        float repeatRate;  ///< 0 for a single call
        std::uint64_t order;
        bool cancelled = false;
    };

    std::vector<Call> calls_;
    std::vector<std::size_t> due_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace lr
