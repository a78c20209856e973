/*
 * Shows a texture on the shared unit quad, sizing and placing it by matrix so that the mesh itself
 * is never changed.
 */
#include "platform/render/sprite_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/mesh_builder.h"

namespace lr {

SpriteRenderer::SpriteRenderer() : quad_(MeshBuilder::sharedQuad()) {
    Material& m = material();
    m.name = "Sprite";
    m.blend = BlendMode::AlphaBlend;
    m.lit = false;
    m.doubleSided = true;
}

SpriteRenderer::SpriteRenderer(std::shared_ptr<const Texture> texture, glm::vec2 spriteSize)
    : SpriteRenderer() {
    setTexture(std::move(texture));
    size = spriteSize;
}

void SpriteRenderer::setTexture(std::shared_ptr<const Texture> texture) {
    material().mainTexture = std::move(texture);
}

const std::shared_ptr<const Texture>& SpriteRenderer::texture() const {
    return material_->mainTexture;
}

const Mesh* SpriteRenderer::drawMesh() const {
    return quad_.get();
}

glm::mat4 SpriteRenderer::meshToLocal() const {
    // The shared quad spans -0.5..0.5; move it so the pivot lands on the origin.
    const glm::vec2 shift = (glm::vec2(0.5f) - pivot) * size;
    // The scale acts on the quad first, then the shift: size (2, 1) with pivot (0, 0) shifts by
    // (1, 0.5), so the quad spans 0..2 by 0..1 from the origin.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(shift, 0.0f));
    return glm::scale(m, glm::vec3(size, 1.0f));
}

}  // namespace lr
