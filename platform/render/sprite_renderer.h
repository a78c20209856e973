#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "platform/render/drawable.h"

namespace lr {

/// A textured quad in the object's x-y plane, facing -z (towards a camera that looks along
/// +z), centred on the object's position plus `pivot` offset. Sprites blend with alpha, are
/// unlit and double-sided.
class SpriteRenderer : public Drawable {
public:
    SpriteRenderer();
    explicit SpriteRenderer(std::shared_ptr<const Texture> texture, glm::vec2 size = {1, 1});

    void setTexture(std::shared_ptr<const Texture> texture);
    const std::shared_ptr<const Texture>& texture() const;
    /// Width and height in world units (before the transform's scale).
    glm::vec2 size{1.0f, 1.0f};
    /// Where the object's origin sits on the quad, (0, 0) bottom-left to (1, 1) top-right.
    glm::vec2 pivot{0.5f, 0.5f};
    void setColour(const glm::vec4& colour) { material().colour = colour; }

    const Mesh* drawMesh() const override;
    glm::mat4 meshToLocal() const override;
    std::string typeName() const override { return "SpriteRenderer"; }

private:
    std::shared_ptr<const Mesh> quad_;
};

}  // namespace lr
