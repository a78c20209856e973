#include "platform/render/gl_scene_program.h"

#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "platform/render/camera.h"
#include "platform/render/draw_item.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace lr {

namespace {

std::string definesFor(SceneShading s) {
    std::string d;
    if (s.textured) d += "#define TEXTURED\n";
    if (s.fog) d += "#define FOG\n";
    if (s.normals != SceneShading::Normals::Unlit) d += "#define LIT\n";
    if (s.normals == SceneShading::Normals::MeshFacets) d += "#define MESH_FACETS\n";
    if (s.normals == SceneShading::Normals::Slopes) d += "#define SLOPE_NORMALS\n";
    return d;
}

std::string nameFor(SceneShading s) {
    const char* normals[] = {"unlit", "smooth", "mesh facets", "slope facets"};
    return std::string("scene (") + normals[static_cast<int>(s.normals)] +
           (s.textured ? ", textured" : "") + (s.fog ? ", fog" : "") + ")";
}

}  // namespace

SceneShading SceneShading::of(const Material& m, const Mesh& mesh) {
    SceneShading s;
    s.textured = m.mainTexture != nullptr;
    s.fog = m.fog;
    if (!m.lit) {
        s.normals = Normals::Unlit;
    } else if (!m.flatShaded) {
        s.normals = Normals::Smooth;
    } else {
        s.normals = mesh.faceted() ? Normals::MeshFacets : Normals::Slopes;
    }
    return s;
}

SceneShading SceneShading::fromIndex(int index) {
    SceneShading s;
    s.normals = static_cast<Normals>(index & 3);
    s.textured = (index & 4) != 0;
    s.fog = (index & 8) != 0;
    return s;
}

int SceneShading::index() const {
    return static_cast<int>(normals) | (textured ? 4 : 0) | (fog ? 8 : 0);
}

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
      cameraPosition_(program_.uniform("uCameraPosition")),
      fogColour_(program_.uniform("uFogColour")),
      fogRange_(program_.uniform("uFogRange")) {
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
}

}  // namespace lr
