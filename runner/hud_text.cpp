/*
 * Compares before it sets, so repeating the same text neither builds a string nor calls setText.
 */
#include "runner/hud_text.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/render/text_mesh.h"

namespace lr {

void setText(GameObject& object, std::string_view text) {
    TextMesh* mesh = object.getComponent<TextMesh>();
    if (mesh && mesh->text() != text) mesh->setText(std::string(text));
}

}  // namespace lr
