/*
 * Copies the rider's z plus `ahead` onto the object in lateUpdate; x and y stay, and without a
 * rider nothing moves.
 */
#include "content/course/keep_ahead.h"

#include "editor/plyer_m_stright.h"
#include "platform/core/engine.h"

namespace lr {

void KeepAhead::lateUpdate() {
    const PlyerMStright* rider = PlyerMStright::playerStraight;
    if (!rider) return;
    glm::vec3 p = transform().position();
    p.z = rider->bodyPosition().z + ahead;
    transform().setPosition(p);
}

}  // namespace lr
