#pragma once

#include <memory>
#include <string_view>

#include "platform/render/image.h"
#include "platform/render/texture.h"

namespace lr {

/// The editor's piece icons, drawn in code: each piece's outline in white on a tile of its
/// family's colour (teal to ride on, red to avoid, yellow to roll under, violet to pick up).
class PieceIcons {
public:
    static constexpr int kPixels = 64;

    /// The icon texture at `path` ("Inventory/Ramp"), made once and shared; null for a path
    /// that is no piece's icon. Main thread only.
    static std::shared_ptr<const Texture> find(std::string_view path);
    /// Draws the icon of the piece made from `resource`; a blank tile for an unknown one.
    static Image draw(std::string_view resource);
};

}  // namespace lr
