/*
 * Fills the rider's event slots with handlers that read each camera's static pointer when called
 * and do nothing if it is null.
 */
#include "content/prefabs/rider_camera_hooks.h"

#include "presentation/camcontrol.h"
#include "presentation/cameraf.h"
#include "runner/rider_events.h"

namespace lr {

void wireRiderToCameras(RiderEvents& events) {
    events.closedIn = [] {
        if (Camcontrol::Mee) Camcontrol::Mee->Ismoving = false;
    };
    events.upToSpeed = [] {
        if (Camcontrol::Mee) Camcontrol::Mee->Isgoto = false;
    };
    events.respawned = [](const glm::vec3& ground) {
        // The two cameras are tested separately, so a scene with just one of them still gets its
        // half of the respawn.
        if (Cameraf::Mee) {
            Cameraf::Mee->SnapBehind(ground);
            Cameraf::Mee->Nowfollow = false;
        }
        if (Camcontrol::Mee) Camcontrol::Mee->ResumeFollow();
    };
    events.fell = [] {
        if (Camcontrol::Mee) Camcontrol::Mee->ShowFail();
    };
    events.finished = [] {
        if (Camcontrol::Mee) Camcontrol::Mee->ShowFinish();
    };
    events.resumed = [] {
        if (Cameraf::Mee) Cameraf::Mee->Nowfollow = true;
    };
}

}  // namespace lr
