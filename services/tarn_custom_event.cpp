/*
 * Keeps the handlers in an immutable list behind an atomic shared pointer, so raising takes no
 * lock. Adding and removing both go through swapIn(), which publishes an edited copy.
 */
#include "services/tarn_custom_event.h"

#include <algorithm>

namespace lr {

std::atomic<std::shared_ptr<const TarnCustomEvent::List>> TarnCustomEvent::handlers_{
    std::make_shared<const List>()};
std::atomic<TarnCustomEvent::HandlerId> TarnCustomEvent::nextId_{1};

// When another thread changed the list first, the exchange reloads `seen` and the edit is redone
// on a fresh copy. `change` can therefore run more than once, which is why addHandler() copies its
// handler in rather than moving it.
template <class Change>
void TarnCustomEvent::swapIn(Change&& change) {
    std::shared_ptr<const List> seen = handlers_.load();
    std::shared_ptr<const List> next;
    do {
        auto edited = std::make_shared<List>(*seen);
        change(*edited);
        next = std::move(edited);
    } while (!handlers_.compare_exchange_weak(seen, next));
}

TarnCustomEvent::HandlerId TarnCustomEvent::addHandler(CustomEvent handler) {
    const HandlerId id = nextId_++;
    swapIn([&](List& list) { list.push_back({id, handler}); });
    return id;
}

void TarnCustomEvent::removeHandler(HandlerId id) {
    swapIn([id](List& list) { std::erase_if(list, [id](const Entry& e) { return e.id == id; }); });
}

void TarnCustomEvent::raise(GameObject* object) {
    // Holding the pointer keeps this list alive during the calls; a handler removed meanwhile is
    // still called by this raise.
    const std::shared_ptr<const List> now = handlers_.load();
    for (const Entry& e : *now) e.handler(object);
}

std::size_t TarnCustomEvent::handlerCount() {
    return handlers_.load()->size();
}

}  // namespace lr
