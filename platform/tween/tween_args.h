#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/message_arg.h"

namespace lr {

class GameObject;

/// How a tween carries on once it reaches its end.
enum class LoopType {
    None,      ///< stops at the end value
    Loop,      ///< jumps back to the start value and runs again
    PingPong,  ///< runs back to the start value, then forth again
};

/// Everything a tween can be told, filled with designated initialisers:
///
///     Tween::moveTo(popup, {.y = 0.24f, .time = 0.5f, .ease = "easeOutExpo"});
///
/// The tween service copies what it needs when the tween is made and keeps no reference.
struct TweenArgs {
    /// Target of move/scale/rotate: the axes given are tweened, the others are left alone.
    /// `value` sets all three; an axis given on its own overrides it. Rotations are Euler
    /// degrees and take the shorter way round on each axis.
    std::optional<glm::vec3> value{};
    std::optional<float> x{};
    std::optional<float> y{};
    std::optional<float> z{};
    /// Target opacity of a fade, 0..1.
    float alpha = 0.0f;

    /// Seconds the motion lasts, after the delay; 0 jumps to the end at the next tween update.
    float time = 1.0f;
    /// Seconds to wait before starting. The start value is read when the wait is over.
    float delay = 0.0f;
    /// Ease by its standard name (see Ease); unknown names log and run linear. Read once, when
    /// the tween is made: a view, so naming an ease never allocates.
    std::string_view ease = "easeOutExpo";
    LoopType loopType = LoopType::None;

    /// Move and rotate in the parent's space instead of the world's. Scale is always local.
    bool isLocal = false;
    /// Run on unscaled (real) seconds: time, delay and all, so it moves over a frozen game.
    bool ignoreTimeScale = false;
    /// Fades include the components of every descendant, not only the object's own.
    bool includeChildren = true;

    /// Handler name sent (GameObject::sendMessage) to `onCompleteTarget` when the tween ends;
    /// with a loop, at the end of every cycle. The target defaults to the tweened object; a
    /// target that has been destroyed by then is skipped with a log line.
    std::string onComplete{};
    GameObject* onCompleteTarget = nullptr;
    MessageArg onCompleteParams{};

    bool operator==(const TweenArgs&) const = default;
};

}  // namespace lr
