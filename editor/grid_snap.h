#pragma once

#include <cmath>
#include <glm/vec3.hpp>

namespace lr {

/// The editor's optional grid: while on, dragged pieces land on a 5-unit grid and the ring
/// turns them in 15-degree steps. Off when the process starts; the editor's Grid button and
/// the G key switch it. Main thread only.
struct GridSnap {
    GridSnap() = delete;

    static constexpr float kStep = 5.0f;
    static constexpr float kAngleStep = 15.0f;
    static inline bool on = false;

    /// `p` on the nearest grid point in X and Z (Y as given) while the grid is on.
    static glm::vec3 position(const glm::vec3& p) {
        if (!on) return p;
        return {std::round(p.x / kStep) * kStep, p.y, std::round(p.z / kStep) * kStep};
    }
    /// `degrees` to the nearest 15-degree step while the grid is on.
    static float angle(float degrees) {
        return on ? std::round(degrees / kAngleStep) * kAngleStep : degrees;
    }
};

}  // namespace lr
