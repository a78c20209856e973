/*
 * Builds one variant of the scene shader for a given mix of lighting, texture and fog, and feeds
 * it its uniforms. The shading flags become #define lines ahead of the shader source, and the
 * uniform locations are looked up once, in the constructor. After that use() must come before
 * setCamera() or setMaterial(), because glUniform calls write to whichever program is current.
 */
#include "platform/render/gl_scene_program.h"

#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "platform/render/camera.h"
#include "platform/render/draw_item.h"
#include "platform/render/material.h"

namespace lr {

namespace {

std::string definesFor(SceneShading s) {
    std::string d;
    if (s.textured) d += "#define TEXTURED\n";
    if (s.fog) d += "#define FOG\n";
    if (s.lit) d += "#define LIT\n";
    return d;
}

std::string nameFor(SceneShading s) {
    return std::string("scene (") + (s.lit ? "lit" : "unlit") + (s.textured ? ", textured" : "") +
           (s.fog ? ", fog" : "") + ")";
}

}  // namespace

SceneShading SceneShading::of(const Material& m) {
    return {m.lit, m.mainTexture != nullptr, m.fog};
}

// The inverse of index(): 5 is binary 101, so lit and fog are on and textured is off, and index()
// gives 1 | 4 = 5 again. Bits above the third are ignored.
SceneShading SceneShading::fromIndex(int index) {
    return {(index & 1) != 0, (index & 2) != 0, (index & 4) != 0};
}

int SceneShading::index() const {
    return (lit ? 1 : 0) | (textured ? 2 : 0) | (fog ? 4 : 0);
}

// program_ is declared before the locations, so it is already linked when they are looked up; keep
// that order in the class.
GlSceneProgram::GlSceneProgram(GlslDialect dialect, SceneShading shading, Log& log)
    : program_(dialect, kSceneVertexShader, kSceneFragmentShader, nameFor(shading), log,
               definesFor(shading)),
      shading_(shading),
      viewProjection_(program_.uniform("uViewProjection")),
      uvTransform_(program_.uniform("uUvTransform")),
      colour_(program_.uniform("uColour")),
      lightDirection_(program_.uniform("uLightDirection")),
      lightColour_(program_.uniform("uLightColour")),
      ambient_(program_.uniform("uAmbient")),
      depthRow_(program_.uniform("uDepthRow")),
      fogColour_(program_.uniform("uFogColour")),
      fogRange_(program_.uniform("uFogRange")) {
    // A sampler's unit stays with the program, so setting it once is enough. This leaves the
    // program in use.
    if (valid() && shading_.textured) {
        use();
        glUniform1i(program_.uniform("uTexture"), 0);
    }
}

void GlSceneProgram::use() const {
    glUseProgram(program_.id());
}

void GlSceneProgram::setCamera(const CameraView& view, const SceneLight& light, const Fog& fog,
                               std::uint64_t serial) {
    cameraSerial_ = serial;
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    const glm::mat4& v = view.view;
    // glm indexes by column first, so this gathers the third row of the view matrix. Its dot
    // product with (x, y, z, 1) is the view-space z: a view that only shifts z by -10 gives (0, 0,
    // 1, -10), and a point at z = 4 gets -6.
    glUniform4f(depthRow_, v[0][2], v[1][2], v[2][2], v[3][2]);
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
}

}  // namespace lr
