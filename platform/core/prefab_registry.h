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

    void add(std::string path, Factory factory);
    const Factory* find(std::string_view path) const;

private:
    std::unordered_map<std::string, Factory> factories_;
};

}  // namespace lr
