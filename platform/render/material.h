#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "platform/render/texture.h"

namespace lr {

enum class BlendMode {
    Opaque,      ///< drawn first, front to back by batch, writes depth
    AlphaBlend,  ///< source alpha / one minus source alpha, drawn back to front after opaques
};

/// How a surface looks. Several renderers may share one material (they then batch together);
/// a renderer's own alpha change copies it first (see Drawable::material()).
struct Material {
    std::string name;
    /// Multiplies the texture; alpha 0..1 is the opacity when blended.
    glm::vec4 colour{1.0f};
    /// Null samples plain white.
    std::shared_ptr<const Texture> mainTexture;
    /// uv' = uv * textureScale + textureOffset (scrolling belts, tiled asphalt).
    glm::vec2 textureOffset{0.0f};
    glm::vec2 textureScale{1.0f};
    BlendMode blend = BlendMode::Opaque;
    /// Lit by the scene's directional and ambient light; unlit draws colour × texture as is.
    bool lit = true;
    /// One normal per triangle (the game's faceted look) instead of the mesh's smooth normals.
    bool flatShaded = true;
    bool fog = true;
    bool doubleSided = false;
    bool depthTest = true;
    /// Drawn after everything else of its queue (overlays in the world, such as text).
    int sortOffset = 0;

    bool transparent() const { return blend == BlendMode::AlphaBlend; }
};

}  // namespace lr
