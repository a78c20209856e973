#pragma once

namespace lr {

struct RiderEvents;

/// Wires the rider's events to the run cameras (Camcontrol and Cameraf): the opening steps
/// end the camera's glide and close-in, a respawn snaps the follow camera behind the rider and
/// holds it until the rider rolls again. The cameras are looked up when an event comes, so a
/// scene without them (or a camera made after the rider) is fine. A crash and a finish change
/// no view in a single run: the crash freezes the game under the game-over panel.
void wireRiderToCameras(RiderEvents& events);

}  // namespace lr
