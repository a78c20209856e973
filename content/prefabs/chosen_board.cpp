#include "content/prefabs/chosen_board.h"

#include <algorithm>

#include "content/prefabs/board_models.h"
#include "content/prefabs/rider_looks.h"
#include "game/run_choice.h"
#include "platform/animation/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "progress/enableboards.h"

namespace lr {
namespace {

// The store's models lie along x at the height of their deck; a look's board runs along z
// with its deck this high.
constexpr float kDeckHeight = 0.38f;

}  // namespace

void rideChosenBoard(Engine& engine, const RiderLook& look) {
    if (!look.board) return;
    GameObject& boardNode = look.board->gameObject();
    const int chosen = std::clamp(RunChoice::board, 1, 10);
    GameObject& model = buildBoardModel(engine, boardNode, chosen);
    model.transform().setLocalPosition({0, kDeckHeight, 0});
    model.transform().setLocalEulerAngles({0, 90, 0});
    // Added once the model is in place: it picks among the children it finds when it wakes.
    boardNode.addComponent<Enableboards>();
}

}  // namespace lr
