#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <variant>

namespace lr {

class GameObject;

/// The one argument of a message sent by name (`sendMessage("TimeMsg", 3)`), or none.
using MessageArg =
    std::variant<std::monostate, int, float, bool, std::string, glm::vec3, GameObject*>;

}  // namespace lr
