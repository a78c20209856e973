#pragma once

#include <string_view>

namespace lr {

class Log;

/// The easing curves tweens use, by the names the interface data gives them ("easeOutExpo",
/// "easeInOutElastic", "linear", "spring", "punch" and the game's own "easeOutElasticOrlin").
///
/// Every curve has the shape `float ease(float start, float end, float value)`: `value` is the
/// tween's progress from 0 to 1 and the result is the eased value between start and end.
/// All of them give exactly `start` at 0 and exactly `end` at 1, except "punch", which kicks
/// towards `end` and settles back on `start`. Between the two ends, back, elastic, spring and
/// punch overshoot on purpose.
class Ease {
public:
    using Fn = float (*)(float start, float end, float value);

    /// The curve of that name, or null when there is none. Names are matched ignoring case,
    /// as the tweening library the data was written for parsed them ("easeincubic" appears).
    static Fn find(std::string_view name);
    /// The curve of that name; an unknown name writes a line to `log` naming the bad text and
    /// gives linear, so a typo in interface data still moves the object.
    static Fn easeByName(std::string_view name, Log& log);

    static float linear(float s, float e, float v);
    static float spring(float s, float e, float v);
    static float punch(float s, float e, float v);

    static float easeInQuad(float s, float e, float v);
    static float easeOutQuad(float s, float e, float v);
    static float easeInOutQuad(float s, float e, float v);
    static float easeInCubic(float s, float e, float v);
    static float easeOutCubic(float s, float e, float v);
    static float easeInOutCubic(float s, float e, float v);
    static float easeInQuart(float s, float e, float v);
    static float easeOutQuart(float s, float e, float v);
    static float easeInOutQuart(float s, float e, float v);
    static float easeInQuint(float s, float e, float v);
    static float easeOutQuint(float s, float e, float v);
    static float easeInOutQuint(float s, float e, float v);
    static float easeInSine(float s, float e, float v);
    static float easeOutSine(float s, float e, float v);
    static float easeInOutSine(float s, float e, float v);
    static float easeInExpo(float s, float e, float v);
    static float easeOutExpo(float s, float e, float v);
    static float easeInOutExpo(float s, float e, float v);
    static float easeInCirc(float s, float e, float v);
    static float easeOutCirc(float s, float e, float v);
    static float easeInOutCirc(float s, float e, float v);
    static float easeInBounce(float s, float e, float v);
    static float easeOutBounce(float s, float e, float v);
    static float easeInOutBounce(float s, float e, float v);
    static float easeInBack(float s, float e, float v);
    static float easeOutBack(float s, float e, float v);
    static float easeInOutBack(float s, float e, float v);
    static float easeInElastic(float s, float e, float v);
    static float easeOutElastic(float s, float e, float v);
    static float easeInOutElastic(float s, float e, float v);
    /// The game's pulse: out-elastic with a decay base of 1.3 instead of 2, so the wobble
    /// dies away slowly (a button keeps breathing through its 2 s tween).
    static float easeOutElasticOrlin(float s, float e, float v);
};

}  // namespace lr
