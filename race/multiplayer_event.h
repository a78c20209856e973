#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace lr {

/// One event of the multiplayer service with any number of handlers. Handlers run on the
/// main thread, in the order they were added; one may add or remove handlers (its own too)
/// while the event is being raised, which takes effect from the next raise.
template <class... Args>
class MultiplayerEvent {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds a handler; keep the returned token to remove it (a component removes its own in
    /// onDestroy()).
    int add(Handler handler) {
        handlers_.emplace_back(++lastToken_, std::move(handler));
        return lastToken_;
    }
    /// Removes the handler `token` named; an unknown token does nothing.
    void remove(int token) {
        std::erase_if(handlers_, [token](const auto& h) { return h.first == token; });
    }
    void raise(Args... args) const {
        const auto handlers = handlers_;  // a handler may change the list
        for (const auto& [token, handler] : handlers) handler(args...);
    }
    std::size_t size() const { return handlers_.size(); }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int lastToken_ = 0;
};

}  // namespace lr
