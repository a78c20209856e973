#pragma once

#include <string_view>

namespace lr {

class GameObject;

/// Shows `text` on the object's text mesh, when it has one and the text differs.
void setText(GameObject& object, std::string_view text);

}  // namespace lr
