/*
 * Keeps one process-wide, non-owning pointer to the registered rider; findFollowedRider prefers it
 * and searches by tag only while it is null, so a rider must clear it before it dies.
 */
#include "runner/straight_rider.h"

#include "platform/core/engine.h"

namespace lr {
namespace {

StraightRider* liveRider = nullptr;

}  // namespace

StraightRider* StraightRider::live() {
    return liveRider;
}

void StraightRider::setLive(StraightRider* rider) {
    liveRider = rider;
}

void StraightRider::clearLive(const StraightRider* rider) {
    if (liveRider == rider) liveRider = nullptr;
}

GameObject* findFollowedRider(const Engine& engine) {
    if (StraightRider* rider = StraightRider::live()) return &rider->riderObject();
    return engine.findWithTag("Player");
}

}  // namespace lr
