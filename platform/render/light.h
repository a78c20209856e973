#pragma once

#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace lr {

class RenderSystem;

/// The scene's sun and ambient light. The light shines along its transform's +z. Only the
/// first enabled Light is used; with none, renderers use a soft default from above.
class Light : public Component {
public:
    glm::vec3 colour{1.0f, 0.97f, 0.9f};
    float intensity = 0.75f;
    /// Added to every lit surface whatever its facing.
    glm::vec3 ambient{0.45f, 0.47f, 0.52f};

    /// The direction the light travels, world space, unit length.
    glm::vec3 direction() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    std::string typeName() const override { return "Light"; }

private:
    RenderSystem* renderer_ = nullptr;
};

}  // namespace lr
