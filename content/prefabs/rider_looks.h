#pragma once

#include <array>
#include <glm/vec4.hpp>

#include "platform/core/tracked.h"

namespace lr {

class Animator;
class Engine;
class GameObject;

/// The colours of one rider look and of its board.
struct RiderLookColours {
    glm::vec4 skin, shirt, trousers, hair, deck, wheels;
};

/// The ten rider looks, in rider order.
const std::array<RiderLookColours, 10>& riderLookColours();

/// One built look: the model root (activated when the look is in use), its animator, and the
/// board's animator.
struct RiderLook {
    Ref<GameObject> root;
    Ref<Animator> rider;
    Ref<Animator> board;
};

/// Builds look `index` (0-based) under `parent`: a rider of boxes and spheres on posed joints,
/// standing on its own board, both driven by "AnimCount".
RiderLook buildRiderLook(Engine& engine, GameObject& parent, int index);

}  // namespace lr
