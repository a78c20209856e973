#pragma once

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/core/alpha_target.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/tracked.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_args.h"

namespace lr {

/// What a tween changes. Two tweens of the same kind on one object fight over the same
/// values, so the newer replaces the older when it starts.
enum class TweenKind { Move, Scale, Rotate, Fade };

/// One tween's state, kept in TweenSystem's pool and reused, so that starting and running
/// tweens does not allocate once the pool has warmed up. Internal to the tween service.
class TweenRecord {
public:
    /// Fills the record for a new tween.
    void assign(GameObject& object, TweenKind kind, bool from, const TweenArgs& args, Ease::Fn ease,
                std::uint64_t bornWalk);
    /// For a "from" tween, at once: remembers what the object has now as the end, then puts it
    /// at the value the args give (each faded component keeps its own end).
    void jumpFrom();
    /// The delay is over: read the start values from the object as it is now.
    void begin();
    /// Puts the object at progress `v` (0..1, already reversed for a ping-pong's way back).
    void apply(float v);

    /// The axes the args name, with their values; false when none is named.
    static bool axesOf(const TweenArgs& args, std::array<bool, 3>& axes, glm::vec3& values);
    /// The value a tween of this kind acts on (position, local scale, Euler degrees).
    static glm::vec3 read(const Transform& t, TweenKind kind, bool isLocal);
    static void write(Transform& t, TweenKind kind, bool isLocal, const glm::vec3& value);
    /// Every live AlphaTarget on the object (and its descendants when asked).
    void collectFades(GameObject& object, bool includeChildren);

    struct Fade {
        AlphaTarget* target = nullptr;
        Ref<Component> owner;  ///< guards `target`: null once its component is gone
        float start = 0.0f;
        float end = 0.0f;
    };

    bool active = false;
    bool waiting = true;  ///< still in its delay
    bool reverse = false;
    bool from = false;
    TweenKind kind = TweenKind::Move;
    Ref<GameObject> object;
    Ref<GameObject> completeTarget;
    TweenArgs args;
    Ease::Fn ease = nullptr;
    std::uint64_t bornWalk = 0;  ///< the update walk it was made in, which it sits out
    double clock = 0.0;          ///< seconds into the delay, then into the current cycle
    std::array<bool, 3> axes{};
    glm::vec3 start{0.0f};
    glm::vec3 end{0.0f};
    std::vector<Fade> fades;

private:
    std::vector<AlphaTarget*> found_;  ///< scratch for collectFades, kept for its capacity
};

}  // namespace lr
