#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/component.h"

namespace lr {

class RenderSystem;

enum class ClearMode {
    SkyColour,    ///< fill with backgroundColour
    SkyGradient,  ///< vertical gradient from skyBottom (bottom edge) to skyTop (top edge)
    DepthOnly,    ///< keep the colour of cameras drawn before, clear depth
    Nothing,
};

/// Distance fog: colour mixes in linearly from `start` to `end` metres from the camera.
struct Fog {
    bool enabled = false;
    glm::vec3 colour{0.7f, 0.8f, 0.9f};
    float start = 30;
    float end = 150;
};

/// A view into the world. The camera looks along its transform's +z with +y up (the world
/// is left-handed). Cameras draw in ascending `depth`; each sees the layers in cullingMask.
/// Disabled or inactive, it draws nothing.
class Camera : public Component {
public:
    /// Vertical field of view in degrees.
    float fieldOfView = 60;
    /// Clip distances in metres.
    float nearClip = 0.3f;
    float farClip = 1000;
    /// When on, an orthographic view `orthographicSize` metres from centre to top edge.
    bool orthographic = false;
    float orthographicSize = 5;

    ClearMode clearMode = ClearMode::SkyColour;
    glm::vec4 backgroundColour{0.19f, 0.30f, 0.47f, 1.0f};
    glm::vec4 skyTop{0.35f, 0.55f, 0.90f, 1.0f};
    glm::vec4 skyBottom{0.85f, 0.90f, 0.95f, 1.0f};
    Fog fog;

    float depth = 0;
    /// Bit n set: objects on layer n are drawn.
    std::uint32_t cullingMask = 0xffffffffu;
    /// Normalized rectangle of the screen drawn into: x, y from the bottom-left, width,
    /// height; 0..1.
    glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};

    bool seesLayer(int layer) const { return (cullingMask >> (layer & 31)) & 1u; }
    glm::mat4 viewMatrix() const;
    /// `aspect` is the viewport's width over height in pixels.
    glm::mat4 projectionMatrix(float aspect) const;

    /// World point to pixels from the bottom-left of a surface of `surfacePixels`; z is the
    /// distance in front of the camera (negative behind it).
    glm::vec3 worldToScreenPoint(const glm::vec3& world, glm::ivec2 surfacePixels) const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    std::string typeName() const override { return "Camera"; }

private:
    RenderSystem* renderer_ = nullptr;
};

}  // namespace lr
