#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lr {

class Engine;

/// A scene: a builder that makes its objects, registered under a name and a build position.
/// `preparationFrames` is how many frames the scene's content takes to prepare in the
/// background (generated meshes, textures, clips); its loading progress rises over them.
struct SceneDef {
    std::string name;
    int buildIndex = -1;
    std::function<void(Engine&)> build;
    int preparationFrames = 3;
};

/// The scenes the engine can load, by name and by build position.
class SceneRegistry {
public:
    /// A second scene with the same name or build position replaces the first.
    void add(SceneDef def);
    /// The scene of that name or build position; null when none. Valid until the next add.
    const SceneDef* byName(std::string_view name) const;
    const SceneDef* byIndex(int buildIndex) const;
    /// Every scene, in the order added.
    const std::vector<SceneDef>& all() const { return scenes_; }

private:
    std::vector<SceneDef> scenes_;
};

}  // namespace lr
