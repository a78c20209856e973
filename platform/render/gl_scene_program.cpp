#include "platform/render/gl_scene_program.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/camera.h"
#include "platform/render/draw_item.h"
#include "platform/render/material.h"

namespace lr {

GlSceneProgram::GlSceneProgram(GlslDialect dialect, bool textured, Log& log)
    : program_(dialect, kSceneVertexShader, kSceneFragmentShader,
               textured ? "scene (textured)" : "scene", log, textured ? "#define TEXTURED\n" : ""),
      textured_(textured),
      viewProjection_(program_.uniform("uViewProjection")),
      uvTransform_(program_.uniform("uUvTransform")),
      colour_(program_.uniform("uColour")),
      lit_(program_.uniform("uLit")),
      flat_(program_.uniform("uFlat")),
      fogOn_(program_.uniform("uFogOn")),
      lightDirection_(program_.uniform("uLightDirection")),
      lightColour_(program_.uniform("uLightColour")),
      ambient_(program_.uniform("uAmbient")),
      cameraPosition_(program_.uniform("uCameraPosition")),
      fogColour_(program_.uniform("uFogColour")),
      fogRange_(program_.uniform("uFogRange")) {
    if (valid() && textured_) {
        use();
        glUniform1i(program_.uniform("uTexture"), 0);
    }
}

void GlSceneProgram::use() const {
    glUseProgram(program_.id());
}

void GlSceneProgram::setCamera(const CameraView& view, const SceneLight& light,
                               const Fog& fog) const {
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(cameraPosition_, 1, glm::value_ptr(view.position));
    glUniform3fv(lightDirection_, 1, glm::value_ptr(light.direction));
    glUniform3fv(lightColour_, 1, glm::value_ptr(light.colour));
    glUniform3fv(ambient_, 1, glm::value_ptr(light.ambient));
    glUniform3fv(fogColour_, 1, glm::value_ptr(fog.colour));
    glUniform2f(fogRange_, fog.start, fog.end);
}

void GlSceneProgram::setMaterial(const Material& m) const {
    glUniform4fv(colour_, 1, glm::value_ptr(m.colour));
    glUniform4f(uvTransform_, m.textureScale.x, m.textureScale.y, m.textureOffset.x,
                m.textureOffset.y);
    glUniform1f(lit_, m.lit ? 1.0f : 0.0f);
    glUniform1f(flat_, m.flatShaded ? 1.0f : 0.0f);
    glUniform1f(fogOn_, m.fog ? 1.0f : 0.0f);
}

}  // namespace lr
