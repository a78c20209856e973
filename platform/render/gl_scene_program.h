#pragma once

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

/// One build of the scene shader and its uniform locations. Materials without a texture get
/// the build that samples none: under llvmpipe a texture fetch is a good part of a pixel's
/// cost, and most of the game's surfaces are flat palette colours.
class GlSceneProgram {
public:
    GlSceneProgram(GlslDialect dialect, bool textured, Log& log);

    bool valid() const { return program_.valid(); }
    bool textured() const { return textured_; }
    void use() const;
    /// What stays the same for one camera's draws. The program must be in use.
    void setCamera(const CameraView& view, const SceneLight& light, const Fog& fog) const;
    /// Colour, texture placement and lighting switches; the caller binds the texture.
    void setMaterial(const Material& material) const;

private:
    GlShaderProgram program_;
    bool textured_;
    GLint viewProjection_, uvTransform_, colour_, lit_, flat_, fogOn_, lightDirection_,
        lightColour_, ambient_, cameraPosition_, fogColour_, fogRange_;
};

}  // namespace lr
