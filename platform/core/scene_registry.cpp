/*
 * Keeps scenes in a flat vector searched from the front; adding one first evicts the entries that
 * clash with it.
 */
#include "platform/core/scene_registry.h"

#include <algorithm>

namespace lr {

void SceneRegistry::add(SceneDef def) {
    std::erase_if(scenes_, [&](const SceneDef& s) {
        // One new scene can evict two old ones, one by name and one by position; negative
        // positions do not clash.
        return s.name == def.name || (def.buildIndex >= 0 && s.buildIndex == def.buildIndex);
    });
    scenes_.push_back(std::move(def));
}

const SceneDef* SceneRegistry::byName(std::string_view name) const {
    auto it =
        std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.name == name; });
    return it == scenes_.end() ? nullptr : &*it;
}

const SceneDef* SceneRegistry::byIndex(int buildIndex) const {
    auto it = std::find_if(scenes_.begin(), scenes_.end(),
                           [&](const auto& s) { return s.buildIndex == buildIndex; });
    return it == scenes_.end() ? nullptr : &*it;
}

}  // namespace lr
