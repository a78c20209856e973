#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace lr {

class GameObject;

/// A process-wide event that hands a scene object to its handlers. Handlers may be added and
/// removed from any thread at any time, while it is being raised too: each change swaps in a
/// new list (compare and swap), and a raise calls the list it found when it began.
class TarnCustomEvent {
public:
    using CustomEvent = std::function<void(GameObject*)>;
    /// Names an added handler, for removeHandler().
    using HandlerId = std::uint64_t;

    TarnCustomEvent() = delete;

    static HandlerId addHandler(CustomEvent handler);
    /// Removes the handler; an id that is not there (removed already) changes nothing.
    static void removeHandler(HandlerId id);
    /// Calls every handler with `object`, in the order they were added; none: nothing.
    static void raise(GameObject* object);
    static std::size_t handlerCount();

private:
    struct Entry {
        HandlerId id;
        CustomEvent handler;
    };
    using List = std::vector<Entry>;
    template <class Change>
    static void swapIn(Change&& change);

    static std::atomic<std::shared_ptr<const List>> handlers_;
    static std::atomic<HandlerId> nextId_;
};

}  // namespace lr
