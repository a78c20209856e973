#pragma once

#include "platform/core/tracked.h"

namespace lr {

class Engine;
class GameObject;

/// What the course's followers (spinning coins, coin rows, vehicles, the booster pick-up) need
/// of the straight-track rider. That rider lives in the editor, which builds on this folder, so
/// it registers itself here while it lives and the followers find it without knowing its type.
class StraightRider {
public:
    virtual ~StraightRider() = default;

    /// The rider's own object (its body: the one that moves along +z).
    virtual GameObject& riderObject() = 0;
    /// Stops its forward run at once (its forward speed becomes 0); it still steers and falls.
    virtual void stopForward() = 0;

    /// The live straight-track rider, or null. Set by the rider when it starts, cleared when it
    /// goes; read on the main thread only.
    static StraightRider* live();
    static void setLive(StraightRider* rider);
    /// Clears the live rider only if it is still `rider` (a newer one may have started).
    static void clearLive(const StraightRider* rider);
};

/// The rider a follower watches: the straight-track rider while one lives, else the object
/// tagged "Player" (the endless-run rider). Null when neither exists.
GameObject* findFollowedRider(const Engine& engine);

}  // namespace lr
