#include "content/menu/idle_poses.h"

#include <array>

#include "platform/animation/animator.h"

namespace lr {

namespace {

// Standing at ease, the crouch before a ramp, the lean into a lane change.
constexpr std::array<int, 3> kPoseForMove = {22, 40, 30};

}  // namespace

void IdlePoses::declare() {
    for (Animator* a : {rider.get(), board.get()}) {
        if (a) a->addInteger("Count", 0);
    }
}

void IdlePoses::update() {
    for (Animator* a : {rider.get(), board.get()}) {
        if (!a) continue;
        const int move = a->getInteger("Count");
        const int pose = kPoseForMove[static_cast<std::size_t>(move >= 0 && move < 3 ? move : 0)];
        if (a->getInteger("AnimCount") != pose) a->setInteger("AnimCount", pose);
    }
}

}  // namespace lr
