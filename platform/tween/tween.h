#pragma once

#include "platform/tween/tween_args.h"

namespace lr {

class GameObject;

/// The calls the game's components make to animate interface objects. Each reaches the
/// TweenSystem of the object's engine; without one it is a contract error in the log.
///
/// "To" tweens animate from what the object has when the delay ends to the args' target.
/// "From" tweens put the object at the args' target at once and animate it back to what it
/// had at the call. Move and rotate act in world space unless `isLocal`; rotations are Euler
/// degrees; scale acts on the local scale; fade acts on every lr::AlphaTarget component of
/// the object and, unless told otherwise, of its descendants.
class Tween {
public:
    static void moveTo(GameObject& object, const TweenArgs& args);
    static void moveFrom(GameObject& object, const TweenArgs& args);
    static void scaleTo(GameObject& object, const TweenArgs& args);
    static void scaleFrom(GameObject& object, const TweenArgs& args);
    static void rotateTo(GameObject& object, const TweenArgs& args);
    static void rotateFrom(GameObject& object, const TweenArgs& args);
    static void fadeTo(GameObject& object, const TweenArgs& args);
    static void fadeFrom(GameObject& object, const TweenArgs& args);

    /// Ends every tween of the object (not its children) where it stands; no handlers run.
    static void stopAll(GameObject& object);
    /// True while a tween of the object waits out its delay or runs.
    static bool isTweening(const GameObject& object);
};

}  // namespace lr
