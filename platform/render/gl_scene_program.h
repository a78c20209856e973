#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

#include "platform/render/gl_shader_program.h"

namespace lr {

class Log;
struct CameraView;
struct Fog;
struct Material;

/// The sun and ambient light as the scene shader takes them.
struct SceneLight {
    glm::vec3 direction{0.0f, -1.0f, 0.0f};  ///< the way the light travels, unit length
    glm::vec3 colour{0.7f};                  ///< colour times intensity
    glm::vec3 ambient{0.45f};
};

/// Which build of the scene shader a material needs.
struct SceneShading {
    bool lit = false;
    bool textured = false;
    bool fog = false;

    static constexpr int kCount = 8;
    static SceneShading of(const Material& material);
    static SceneShading fromIndex(int index);
    int index() const;
};

/// One build of the scene shader and its uniform locations. Each build carries only the
/// features its shading names: under llvmpipe every instruction is paid for each pixel, so a
/// texture fetch or the fog cost only the surfaces that use them.
class GlSceneProgram {
public:
    GlSceneProgram(GlslDialect dialect, SceneShading shading, Log& log);

    bool valid() const { return program_.valid(); }
    bool textured() const { return shading_.textured; }
    void use() const;
    /// What stays the same for one camera's draws. The program must be in use. `serial`
    /// names the camera's pass: cameraSerial() tells whether this build has it already.
    void setCamera(const CameraView& view, const SceneLight& light, const Fog& fog,
                   std::uint64_t serial);
    std::uint64_t cameraSerial() const { return cameraSerial_; }
    /// Colour and texture placement; the caller binds the texture.
    void setMaterial(const Material& material) const;

private:
    GlShaderProgram program_;
    SceneShading shading_;
    std::uint64_t cameraSerial_ = 0;
    GLint viewProjection_, uvTransform_, colour_, lightDirection_, lightColour_, ambient_,
        depthRow_, fogColour_, fogRange_;
};

}  // namespace lr
