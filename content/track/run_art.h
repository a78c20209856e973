#pragma once

#include <glm/vec4.hpp>
#include <memory>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace lr {

/// The meshes and materials the run's objects share. Made once per scene build, so every
/// coin, crate and lane line of all seventy pieces draws from the same few batches.
struct RunArt {
    std::shared_ptr<const Mesh> box, roundedBox, coin, wedge, cylinder, sphere;
    std::shared_ptr<Material> asphalt, lanePaint, kerb, concrete, brick, wood, metal, coinGold,
        busPaint, truckPaint, hazard, barrier, ramp, glass, building, buildingDark, window, hopper,
        pitWall, pitFloor, pickup[5], lookChanger;

    static const RunArt& get();

    /// A flat material of its own colour (for the rider looks and pick-ups).
    static std::shared_ptr<Material> flat(const glm::vec4& colour, const char* name);
};

}  // namespace lr
