#pragma once

#include <memory>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace lr {

/// The meshes and materials every level piece shares, made once per process. Each family of
/// pieces has its own colour, so a level reads at a glance: teal to ride on, red to avoid,
/// striped yellow to roll under, bright pick-ups.
struct PieceArt {
    std::shared_ptr<const Mesh> box, wedge, cylinder, cone, sphere, coin, quarterSmall, quarter,
        halfPipe, loop, ring, arch;
    std::shared_ptr<Material> ground, groundEdge, obstacle, obstacleDark, slide, metal, coinGold,
        booster, rocket, bomb, dynamite, key, magnet, flag, blast;

    /// The shared set; main thread only.
    static const PieceArt& get();
};

}  // namespace lr
