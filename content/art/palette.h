#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <string_view>

#include "platform/render/material.h"

namespace lr {

/// The game's flat colours: what a street at dusk needs, and the neon the interface glows in.
enum class PaletteColour {
    Asphalt,
    LanePaint,
    Kerb,
    Concrete,
    Grass,
    Brick,
    Metal,
    Wood,
    CoinGold,
    Glass,
    NeonPink,
    NeonCyan,
    NeonGreen,
    NeonOrange,
    Night,
    White,
};

/// Named colours and the shared flat-shaded materials made from them. The materials are made
/// once and shared (renderers using one batch together); change a copy (Drawable::material()),
/// not the shared one.
class Palette {
public:
    static glm::vec4 colour(PaletteColour c);
    static std::string_view name(PaletteColour c);
    static std::shared_ptr<Material> material(PaletteColour c);
};

}  // namespace lr
