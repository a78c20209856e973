#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace lr {

class Engine;
class GameObject;

/// Resources: prefab factories by path ("Player1", "CoinEffect"). A factory builds one object
/// tree and returns its root; Engine::instantiate places it.
class PrefabRegistry {
public:
    using Factory = std::function<GameObject&(Engine&)>;

    /// Registers `factory` under `path`, replacing one already there. The factory runs
    /// inside a build scope and must return the root it made.
    void add(std::string path, Factory factory);
    /// The factory under `path`; null when none. Valid until the next add.
    const Factory* find(std::string_view path) const;

private:
    std::unordered_map<std::string, Factory> factories_;
};

}  // namespace lr
