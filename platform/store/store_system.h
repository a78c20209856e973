#pragma once

#include <memory>
#include <utility>

#include "platform/core/engine.h"
#include "platform/core/engine_system.h"
#include "platform/store/key_value_store.h"

namespace lr {

/// Makes the saved-progress store reachable from every component through the engine
/// (`progressStore(engine())`). The system owns the store; once a frame it lets the store
/// retry writes the disk refused.
class StoreSystem : public EngineSystem {
public:
    explicit StoreSystem(std::unique_ptr<KeyValueStore> store) : store_(std::move(store)) {}
    KeyValueStore& store() { return *store_; }
    void endFrame() override { store_->frameTick(); }

private:
    std::unique_ptr<KeyValueStore> store_;
};

/// The engine's store. Calling it on an engine without one is a wiring fault of the program
/// or the test fixture, so it fails loudly rather than hand out a store that keeps nothing.
inline KeyValueStore& progressStore(Engine& engine) {
    StoreSystem* system = engine.system<StoreSystem>();
    if (!system) {
        engine.log().contractError("progressStore: no StoreSystem on this engine; add one first");
        std::abort();
    }
    return system->store();
}

}  // namespace lr
