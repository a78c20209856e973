#pragma once

#include <algorithm>
#include <glm/vec3.hpp>

namespace lr {

/// The share of the remaining way that a camera covers in one step: `rate` × the step's
/// seconds, kept within 0..1 so a long step lands on the goal instead of overshooting it.
inline float easeShare(float rate, float stepSeconds) {
    return std::clamp(rate * stepSeconds, 0.0f, 1.0f);
}

inline float easeToward(float from, float goal, float rate, float stepSeconds) {
    return from + (goal - from) * easeShare(rate, stepSeconds);
}

inline glm::vec3 easeToward(const glm::vec3& from, const glm::vec3& goal, float rate,
                            float stepSeconds) {
    return from + (goal - from) * easeShare(rate, stepSeconds);
}

}  // namespace lr
