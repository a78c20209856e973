/*
 * Turns an ease name into a curve function and computes the curves. A lookup walks one constant
 * table, ignoring case, and hands back a function pointer that a caller can keep and call with a
 * start, an end and a progress v that runs from 0 to 1. The curves are pure arithmetic on those
 * three numbers and keep no state between calls. Progress is not clamped in general: the expo and
 * elastic curves and punch guard their ends, while the others compute with whatever v they get.
 */
#include "platform/tween/ease.h"

#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/log.h"

// Formula source: Robert Penner's easing equations ("Robert Penner's Easing Equations",
// robertpenner.com/easing, 2001), with the duration fixed at 1, b = start and c = end - start,
// under the names the iTween library gives them. Penner's guards that pin expo and elastic to
// exactly start and end at the two ends are kept, so a finished tween lands on its target.
// "spring" and "punch" are iTween's own curves; "easeOutElasticOrlin" is this game's.

namespace lr {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * kPi;
// Penner's default overshoot for back: about 10% past the target.
constexpr float kBackOvershoot = 1.70158f;
// In-out back scales the overshoot so each half overshoots by the same 10%.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
// Elastic period, as a fraction of the tween; the in-out form stretches it by 1.5.
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = kElasticPeriod * 1.5f;

// Penner's bounce on 0..1: four parabolas of 7.5625 t^2 whose peaks sit at 1.
float bounceOut01(float t) {
    // 7.5625 is 2.75 squared, so the first parabola reaches exactly 1 at t = 1/2.75. Each later
    // branch moves t to the centre of its own arc and lifts it so that it starts and ends at 1
    // too: at the edges of the second, 7.5625 * (0.5/2.75)^2 + 0.75 = 1. Changing one constant
    // alone would make the curve jump between arcs.
    constexpr float kN = 7.5625f;
    constexpr float kD = 2.75f;
    if (t < 1.0f / kD) return kN * t * t;
    if (t < 2.0f / kD) {
        t -= 1.5f / kD;
        return kN * t * t + 0.75f;
    }
    if (t < 2.5f / kD) {
        t -= 2.25f / kD;
        return kN * t * t + 0.9375f;
    }
    t -= 2.625f / kD;
    return kN * t * t + 0.984375f;
}

struct Named {
    std::string_view name;
    Ease::Fn fn;
};

// Name lookup sees only what is listed here, so a new curve needs an entry before it can be found
// by name.
const std::array kEases = {
    Named{"linear", &Ease::linear},
    Named{"spring", &Ease::spring},
    Named{"punch", &Ease::punch},
    Named{"easeInQuad", &Ease::easeInQuad},
    Named{"easeOutQuad", &Ease::easeOutQuad},
    Named{"easeInOutQuad", &Ease::easeInOutQuad},
    Named{"easeInCubic", &Ease::easeInCubic},
    Named{"easeOutCubic", &Ease::easeOutCubic},
    Named{"easeInOutCubic", &Ease::easeInOutCubic},
    Named{"easeInQuart", &Ease::easeInQuart},
    Named{"easeOutQuart", &Ease::easeOutQuart},
    Named{"easeInOutQuart", &Ease::easeInOutQuart},
    Named{"easeInQuint", &Ease::easeInQuint},
    Named{"easeOutQuint", &Ease::easeOutQuint},
    Named{"easeInOutQuint", &Ease::easeInOutQuint},
    Named{"easeInSine", &Ease::easeInSine},
    Named{"easeOutSine", &Ease::easeOutSine},
    Named{"easeInOutSine", &Ease::easeInOutSine},
    Named{"easeInExpo", &Ease::easeInExpo},
    Named{"easeOutExpo", &Ease::easeOutExpo},
    Named{"easeInOutExpo", &Ease::easeInOutExpo},
    Named{"easeInCirc", &Ease::easeInCirc},
    Named{"easeOutCirc", &Ease::easeOutCirc},
    Named{"easeInOutCirc", &Ease::easeInOutCirc},
    Named{"easeInBounce", &Ease::easeInBounce},
    Named{"easeOutBounce", &Ease::easeOutBounce},
    Named{"easeInOutBounce", &Ease::easeInOutBounce},
    Named{"easeInBack", &Ease::easeInBack},
    Named{"easeOutBack", &Ease::easeOutBack},
    Named{"easeInOutBack", &Ease::easeInOutBack},
    Named{"easeInElastic", &Ease::easeInElastic},
    Named{"easeOutElastic", &Ease::easeOutElastic},
    Named{"easeInOutElastic", &Ease::easeInOutElastic},
    Named{"easeOutElasticOrlin", &Ease::easeOutElasticOrlin},
};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // Equal lengths are settled first, which keeps b[i] in range in the loop.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values other than EOF, and a plain char may be
        // negative, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Returns null for an unknown name, and for an empty one, since no entry is empty; the caller must
// check before calling the result.
Ease::Fn Ease::find(std::string_view name) {
    for (const Named& n : kEases) {
        if (sameIgnoringCase(n.name, name)) return n.fn;
    }
    return nullptr;
}

// Wraps find() so that the result is never null: a misspelt name costs a log line and a plain
// linear motion.
Ease::Fn Ease::easeByName(std::string_view name, Log& log) {
    if (Fn fn = find(name)) return fn;
    log.write("Tween ease \"" + std::string(name) +
              "\" is not a known ease; using \"linear\" (names are like \"easeOutExpo\")");
    return &Ease::linear;
}

float Ease::linear(float s, float e, float v) {
    return s + (e - s) * v;
}

float Ease::spring(float s, float e, float v) {
    // iTween's spring: a sine that overshoots and settles, damped by (1 - v)^2.2.
    const float w = 1.0f - v;
    // At v = 0 both the sine and v are 0, and at v = 1 the damping is 0 and the last factor 1, so
    // the curve runs from s to e. v must not exceed 1: w would be negative, and a negative base
    // with a fractional exponent gives NaN.
    const float k =
        (std::sin(v * kPi * (0.2f + 2.5f * v * v * v)) * std::pow(w, 2.2f) + v) * (1.0f + 1.2f * w);
    return s + (e - s) * k;
}

float Ease::punch(float s, float e, float v) {
    // iTween's punch with an amplitude of end - start: a jolt that decays back to rest.
    if (v <= 0.0f || v >= 1.0f) return s;
    return s + (e - s) * std::pow(2.0f, -10.0f * v) * std::sin(v * kTwoPi / kElasticPeriod);
}

float Ease::easeInQuad(float s, float e, float v) {
    return (e - s) * v * v + s;
}
float Ease::easeOutQuad(float s, float e, float v) {
    return -(e - s) * v * (v - 2.0f) + s;
}
float Ease::easeInOutQuad(float s, float e, float v) {
    const float c = e - s;
    // Doubling v gives each half of the tween its own 0..1 run over half the change. At v = 0.75
    // the second half sees 0.5 and yields 0.875 of the change.
    v *= 2.0f;
    if (v < 1.0f) return c / 2.0f * v * v + s;
    v -= 1.0f;
    return -c / 2.0f * (v * (v - 2.0f) - 1.0f) + s;
}

float Ease::easeInCubic(float s, float e, float v) {
    return (e - s) * v * v * v + s;
}
float Ease::easeOutCubic(float s, float e, float v) {
    // Shifts v to -1..0, where the odd power is negative and climbs to 0: v = 0.5 gives -0.125 + 1
    // = 0.875 of the change.
    v -= 1.0f;
    return (e - s) * (v * v * v + 1.0f) + s;
}
float Ease::easeInOutCubic(float s, float e, float v) {
    const float c = e - s;
    v *= 2.0f;
    if (v < 1.0f) return c / 2.0f * v * v * v + s;
    // The second half runs over -1..0, so the cube plus 2 goes from 1 to 2 and, halved, from 0.5
    // to 1 of the change.
    v -= 2.0f;
    return c / 2.0f * (v * v * v + 2.0f) + s;
}

float Ease::easeInQuart(float s, float e, float v) {
    return (e - s) * v * v * v * v + s;
}
float Ease::easeOutQuart(float s, float e, float v) {
    v -= 1.0f;
    // An even power loses the sign of the shifted v, so the whole term is negated here, unlike in
    // the cubic and quint forms: v = 0.5 gives -(0.0625 - 1) = 0.9375.
    return -(e - s) * (v * v * v * v - 1.0f) + s;
}
float Ease::easeInOutQuart(float s, float e, float v) {
    const float c = e - s;
    v *= 2.0f;
    if (v < 1.0f) return c / 2.0f * v * v * v * v + s;
    v -= 2.0f;
    return -c / 2.0f * (v * v * v * v - 2.0f) + s;
}

float Ease::easeInQuint(float s, float e, float v) {
    return (e - s) * v * v * v * v * v + s;
}
float Ease::easeOutQuint(float s, float e, float v) {
    v -= 1.0f;
    return (e - s) * (v * v * v * v * v + 1.0f) + s;
}
float Ease::easeInOutQuint(float s, float e, float v) {
    const float c = e - s;
    v *= 2.0f;
    if (v < 1.0f) return c / 2.0f * v * v * v * v * v + s;
    v -= 2.0f;
    return c / 2.0f * (v * v * v * v * v + 2.0f) + s;
}

float Ease::easeInSine(float s, float e, float v) {
    const float c = e - s;
    // The cosine falls from 1 to 0 over a quarter turn, so -c * cos + c grows from 0 to c, slowly
    // at first.
    return -c * std::cos(v * kPi / 2.0f) + c + s;
}
float Ease::easeOutSine(float s, float e, float v) {
    return (e - s) * std::sin(v * kPi / 2.0f) + s;
}
float Ease::easeInOutSine(float s, float e, float v) {
    return -(e - s) / 2.0f * (std::cos(kPi * v) - 1.0f) + s;
}

float Ease::easeInExpo(float s, float e, float v) {
    // The power never reaches 0: without this guard the tween would start 2^-10, about 0.001 of
    // the change, away from s.
    if (v <= 0.0f) return s;
    if (v >= 1.0f) return e;
    return (e - s) * std::pow(2.0f, 10.0f * (v - 1.0f)) + s;
}
float Ease::easeOutExpo(float s, float e, float v) {
    if (v <= 0.0f) return s;
    // Without this guard the curve would stop at about 0.999 of the change.
    if (v >= 1.0f) return e;
    return (e - s) * (-std::pow(2.0f, -10.0f * v) + 1.0f) + s;
}
float Ease::easeInOutExpo(float s, float e, float v) {
    if (v <= 0.0f) return s;
    if (v >= 1.0f) return e;
    const float c = e - s;
    v *= 2.0f;
    if (v < 1.0f) return c / 2.0f * std::pow(2.0f, 10.0f * (v - 1.0f)) + s;
    // Both halves meet at half the change: here v is 0 at the midpoint, giving c / 2 * (-1 + 2).
    v -= 1.0f;
    return c / 2.0f * (-std::pow(2.0f, -10.0f * v) + 2.0f) + s;
}

float Ease::easeInCirc(float s, float e, float v) {
    // A quarter circle: v = 0.6 gives 1 - sqrt(0.64) = 0.2 of the change. v must stay within
    // -1..1, or the root is of a negative number and the result is NaN.
    return -(e - s) * (std::sqrt(1.0f - v * v) - 1.0f) + s;
}
float Ease::easeOutCirc(float s, float e, float v) {
    v -= 1.0f;
    return (e - s) * std::sqrt(1.0f - v * v) + s;
}
float Ease::easeInOutCirc(float s, float e, float v) {
    const float c = e - s;
    v *= 2.0f;
    if (v < 1.0f) return -c / 2.0f * (std::sqrt(1.0f - v * v) - 1.0f) + s;
    // Brings the second half to -1..0, which keeps the root real and lets it rise from 0 to 1.
    v -= 2.0f;
    return c / 2.0f * (std::sqrt(1.0f - v * v) + 1.0f) + s;
}

float Ease::easeInBounce(float s, float e, float v) {
    // The out curve flipped in both time and value, so the small bounces come first.
    return (e - s) * (1.0f - bounceOut01(1.0f - v)) + s;
}
float Ease::easeOutBounce(float s, float e, float v) {
    return (e - s) * bounceOut01(v) + s;
}
float Ease::easeInOutBounce(float s, float e, float v) {
    const float c = e - s;
    // Each half replays a full bounce at double speed and half height: v = 0.25 gives (1 -
    // 0.765625) * 0.5, about 0.117 of the change.
    if (v < 0.5f) return c * (1.0f - bounceOut01(1.0f - 2.0f * v)) * 0.5f + s;
    return c * bounceOut01(2.0f * v - 1.0f) * 0.5f + c * 0.5f + s;
}

float Ease::easeInBack(float s, float e, float v) {
    constexpr float k = kBackOvershoot;
    // The bracket is negative until v = k / (k + 1), about 0.63, so the value first backs away
    // behind s: at v = 0.5 it is about -0.088 of the change.
    return (e - s) * v * v * ((k + 1.0f) * v - k) + s;
}
float Ease::easeOutBack(float s, float e, float v) {
    constexpr float k = kBackOvershoot;
    v -= 1.0f;
    return (e - s) * (v * v * ((k + 1.0f) * v + k) + 1.0f) + s;
}
float Ease::easeInOutBack(float s, float e, float v) {
    constexpr float k = kBackInOutOvershoot;
    const float c = e - s;
    v *= 2.0f;
    // The halving here also halves the dip, which the larger overshoot makes up for: at v = 0.25
    // the value is about -0.1 of the change.
    if (v < 1.0f) return c / 2.0f * (v * v * ((k + 1.0f) * v - k)) + s;
    v -= 2.0f;
    return c / 2.0f * (v * v * ((k + 1.0f) * v + k) + 2.0f) + s;
}

// Penner's elastic with the amplitude equal to the change, which makes the phase shift a
// quarter period.
float Ease::easeInElastic(float s, float e, float v) {
    if (v <= 0.0f) return s;
    if (v >= 1.0f) return e;
    constexpr float p = kElasticPeriod;
    constexpr float shift = p / 4.0f;
    v -= 1.0f;
    // The power grows from 2^-10 to 1 as v nears the end, so the swings around s widen until the
    // last one carries the value to e.
    return -((e - s) * std::pow(2.0f, 10.0f * v) * std::sin((v - shift) * kTwoPi / p)) + s;
}
float Ease::easeOutElastic(float s, float e, float v) {
    if (v <= 0.0f) return s;
    if (v >= 1.0f) return e;
    constexpr float p = kElasticPeriod;
    constexpr float shift = p / 4.0f;
    const float c = e - s;
    // The quarter-period shift makes the sine -1 at v = 0, which cancels the + c and starts the
    // curve at s. At v = 0.15 the sine is 1 and the value overshoots to about 1.35 of the change.
    return c * std::pow(2.0f, -10.0f * v) * std::sin((v - shift) * kTwoPi / p) + c + s;
}
float Ease::easeInOutElastic(float s, float e, float v) {
    if (v <= 0.0f) return s;
    if (v >= 1.0f) return e;
    constexpr float p = kElasticInOutPeriod;
    constexpr float shift = p / 4.0f;
    const float c = e - s;
    // Maps progress to -1..1 with the midpoint at 0, where the sine is -1 and both branches give
    // half the change, so they join without a jump.
    v = v * 2.0f - 1.0f;
    if (v < 0.0f) {
        return -0.5f * (c * std::pow(2.0f, 10.0f * v) * std::sin((v - shift) * kTwoPi / p)) + s;
    }
    return c * std::pow(2.0f, -10.0f * v) * std::sin((v - shift) * kTwoPi / p) * 0.5f + c + s;
}

float Ease::easeOutElasticOrlin(float s, float e, float v) {
    if (v <= 0.0f) return s;
    if (v >= 1.0f) return e;
    const float c = e - s;
    // The same swing as easeOutElastic, but base 1.3 fades far more slowly than base 2: the
    // overshoot at v = 0.15 is about 0.67 of the change instead of 0.35. Near v = 1 the swing is
    // still about 0.036 of the change, so it is the upper guard that brings the value to e.
    return c * std::pow(1.3f, -10.0f * v) * std::sin((v - 0.075f) * kTwoPi / 0.3f) + c + s;
}

}  // namespace lr
