/*
 * Gives a component access to the engine and its services through its game object. Message calls
 * look names up in the handler table from handlers(), which may be null; delayed calls and
 * routines are passed on to the engine's schedulers, with this component as their owner.
 * gameObject_ is dereferenced unchecked, so it must be set before the engine is reached.
 */
#include "platform/core/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/core/engine.h"

namespace lr {

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}
Engine& Component::engine() const {
    return gameObject_->engine();
}
const GameTime& Component::time() const {
    return engine().time();
}
Log& Component::log() const {
    return engine().log();
}
Random& Component::random() const {
    return engine().random();
}

// enabled_ is only the component's own switch; an inactive or destroyed game object also makes it
// inactive.
bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_->activeInHierarchy() &&
           !gameObject_->isDestroyed();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // The state is compared before and after the flag changes, so the engine is told only when the
    // effective state flips; enabling a component on an inactive object only stores the flag.
    const bool wasActive = isActiveAndEnabled();
    enabled_ = enabled;
    const bool nowActive = isActiveAndEnabled();
    if (wasActive != nowActive) engine().componentActivationChanged(*this, nowActive);
}

std::string Component::typeName() const {
    // Only log lines use it, so demangling each time costs nothing that matters.
    int status = 0;
    // __cxa_demangle returns malloc'd memory, hence std::free; if it fails, the mangled name is
    // used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : typeid(*this).name();
    // Log lines name the class as the game knows it, without namespaces.
    if (const std::size_t colons = name.rfind("::"); colons != std::string::npos) {
        name.erase(0, colons + 2);
    }
    return name;
}

bool Component::hasHandler(std::string_view name) const {
    const HandlerTableBase* table = handlers();
    return table && table->has(name);
}

// An unknown name is logged as a contract error and returns false; hasHandler asks without
// logging.
bool Component::call(std::string_view name, const MessageArg& arg) {
    const HandlerTableBase* table = handlers();
    if (table && table->call(*this, name, arg)) return true;
    log().contractError("call(\"" + std::string(name) + "\"): no handler of that name on " +
                        typeName() + "; add it to " + typeName() + "'s handler table");
    return false;
}

void Component::invoke(std::string_view name, float delay) {
    invokeRepeating(name, delay, 0);
}

void Component::invokeRepeating(std::string_view name, float delay, float rate) {
    const HandlerTableBase* table = handlers();
    const std::string_view stored = table ? table->storedName(name) : std::string_view();
    if (stored.empty()) {
        log().contractError("Invoke(\"" + std::string(name) + "\"): no handler of that name on " +
                            typeName() + "; add it to " + typeName() + "'s handler table");
        return;
    }
    // Passes the name as the table stores it, not the caller's view, whose text may be gone when
    // the call falls due. The due time is absolute: at time 10 with delay 2 it is 12.
    engine().invokes().schedule(*this, stored, time().time + delay, rate);
}

void Component::cancelInvoke(std::string_view name) {
    engine().invokes().cancel(*this, name);
}
void Component::cancelInvoke() {
    engine().invokes().cancelAll(*this);
}
bool Component::isInvoking(std::string_view name) const {
    return engine().invokes().isPending(*this, name);
}
bool Component::isInvoking() const {
    return engine().invokes().isPending(*this);
}

void Component::startRoutine(std::string_view name, Routine routine) {
    engine().routines().start(*this, name, std::move(routine));
}
void Component::stopRoutine(std::string_view name) {
    engine().routines().stop(*this, name);
}
void Component::stopAllRoutines() {
    engine().routines().stopAll(*this);
}
bool Component::isRoutineRunning(std::string_view name) const {
    return engine().routines().isRunning(*this, name);
}

}  // namespace lr
