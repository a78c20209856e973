/*
 * Keeps delayed calls in one unsorted list and runs the due ones in a repeatable order. schedule()
 * appends and the cancel methods only mark entries; runDue() collects the due indices, sorts them,
 * calls the handlers and sweeps last. It erases nothing before that sweep, so the indices hold
 * while handlers schedule or cancel.
 */
#include "platform/core/invoke_scheduler.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace lr {

void InvokeScheduler::schedule(Component& target, std::string_view name, double dueTime,
                               float repeatRate) {
    calls_.push_back({Ref<Component>(target), name, dueTime, repeatRate, nextOrder_++});
    due_.reserve(calls_.capacity());  // due calls are some of these: runDue never grows it
}

void InvokeScheduler::cancel(const Component& target, std::string_view name) {
    for (Call& c : calls_) {
        if (c.target.get() == &target && c.name == name) c.cancelled = true;
    }
}

void InvokeScheduler::cancelAll(const Component& target) {
    for (Call& c : calls_) {
        if (c.target.get() == &target) c.cancelled = true;
    }
}

bool InvokeScheduler::isPending(const Component& target, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.target.get() == &target && c.name == name;
    });
}

bool InvokeScheduler::isPending(const Component& target) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.target.get() == &target; });
}

void InvokeScheduler::runDue(double now) {
    due_.clear();
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        // The due set is fixed here: a call scheduled by a handler waits for the next runDue(),
        // even if its time has already come.
        if (!calls_[i].cancelled && calls_[i].dueTime <= now) due_.push_back(i);
    }
    std::sort(due_.begin(), due_.end(), [&](std::size_t a, std::size_t b) {
        if (calls_[a].dueTime != calls_[b].dueTime) return calls_[a].dueTime < calls_[b].dueTime;
        return calls_[a].order < calls_[b].order;
    });
    // Handlers may schedule or cancel calls: index, never iterators, and re-read each call.
    for (std::size_t k = 0; k < due_.size(); ++k) {
        const std::size_t i = due_[k];
        if (calls_[i].cancelled) continue;
        Component* target = calls_[i].target.get();
        if (!target || target->gameObject().isDestroyed()) {
            calls_[i].cancelled = true;
            continue;
        }
        if (calls_[i].repeatRate > 0) {
            // Counted from the old due time, not from now, so lateness does not add up: due 1.0,
            // rate 0.5, run at 1.1 gives 1.5. One run makes one call, however many periods have
            // passed.
            calls_[i].dueTime += calls_[i].repeatRate;
        } else {
            // Marked before the handler runs, so isPending() inside it no longer sees this call,
            // and scheduling the same name again adds a fresh entry.
            calls_[i].cancelled = true;
        }
        // A view into the handler table: it stays valid while the call list changes.
        const std::string_view name = calls_[i].name;
        target->call(name);
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled || !c.target; });
}

}  // namespace lr
