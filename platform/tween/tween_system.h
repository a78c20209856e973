#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/core/message_arg.h"
#include "platform/tween/tween_args.h"
#include "platform/tween/tween_record.h"

namespace lr {

class Engine;
class GameObject;

/// Runs every tween of the engine, once a frame after update(), delayed calls and routines,
/// so what a component starts in update() moves in the same frame and is drawn there.
///
/// Timing: a tween made before or during a frame's update() counts that frame's time; one
/// made later in a frame (in lateUpdate(), in a completion handler) starts with the next.
/// Scaled tweens follow game time and stand still at time scale 0; `ignoreTimeScale` tweens
/// follow unscaled time. A tween whose object is inactive in the hierarchy waits, delay and
/// all, until it is active again. Tweens of a destroyed object vanish without their handler.
///
/// Memory: tween records are pooled and reused; once the pool has held as many tweens as are
/// ever running together, starting and running tweens allocates nothing (handler names longer
/// than the longest seen so far excepted).
class TweenSystem final : public EngineSystem {
public:
    static constexpr std::size_t kReservedTweens = 256;

    explicit TweenSystem(Engine& engine);

    /// Starts a tween of `object` (see Tween for the calls that use this). Bad args (a time,
    /// delay or target that is not a finite number, a negative time, no axis given) are
    /// logged and the call changes nothing.
    void start(GameObject& object, TweenKind kind, bool from, const TweenArgs& args);
    /// Ends every tween of the object where it stands, without completion handlers.
    void stopAll(GameObject& object);
    /// True while the object has a tween waiting out its delay or running.
    bool isTweening(const GameObject& object) const;
    /// True while a scale tween (waiting or running) is still to take the object to more
    /// than twice its present width or height: it is growing in, and not there to be met yet.
    bool growingIn(const GameObject& object) const;
    /// Tweens waiting or running, over all objects.
    std::size_t activeCount() const;

    void afterUpdate() override;
    void objectDestroyed(GameObject& object) override;

private:
    bool argsAreSound(const GameObject& object, TweenKind kind, bool from,
                      const TweenArgs& args) const;
    TweenRecord& freeRecord();
    /// A tween just began: the newer of two tweens of one kind on one object wins, except that
    /// an identical one started again (a call repeated every frame) leaves the running one be.
    void resolveConflicts(std::size_t index);
    void step(std::size_t index);
    void complete(std::size_t index, bool last);

    Engine& engine_;
    std::vector<TweenRecord> records_;
    std::uint64_t walk_ = 0;  ///< counts update walks; records made during one sit it out
    bool walking_ = false;
    // The handler being called, copied out of its record: a handler may start tweens, and a
    // growing pool moves records (and their strings) while the call is still running.
    std::string callName_;
    MessageArg callArg_;
};

}  // namespace lr
