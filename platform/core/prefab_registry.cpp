/*
 * Keeps factories in a hash map keyed by owned strings, so a lookup by view first builds a string.
 */
#include "platform/core/prefab_registry.h"

namespace lr {

void PrefabRegistry::add(std::string path, Factory factory) {
    factories_[std::move(path)] = std::move(factory);
}

const PrefabRegistry::Factory* PrefabRegistry::find(std::string_view path) const {
    auto it = factories_.find(std::string(path));
    return it == factories_.end() ? nullptr : &it->second;
}

}  // namespace lr
