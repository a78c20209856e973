/*
 * Compares child names with the chosen board once, on awake, so Count must be set before the rider
 * wakes.
 */
#include "progress/enableboards.h"

#include <string>

#include "platform/core/game_object.h"
#include "progress/boardupgrade.h"

namespace lr {

void Enableboards::awake() {
    const std::string chosen = "Board" + std::to_string(Boardupgrade::Count);
    for (Transform* child : transform().children()) {
        GameObject& board = child->gameObject();
        if (board.name() != "BogieFront") board.setActive(board.name() == chosen);
    }
}

}  // namespace lr
