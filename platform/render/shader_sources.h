#pragma once

#include <string>

namespace lr {

/// Which GLSL the shaders are compiled as. The bodies are written once, in the common subset
/// of GLSL 3.30 core and GLSL ES 3.00; only the first lines differ.
enum class GlslDialect { Desktop330, Es300 };

/// Version line and precision statements for the dialect.
std::string shaderPrefix(GlslDialect dialect);

/// The scene shader: instanced model matrices, one directional light plus ambient, flat or
/// smooth normals, texture with offset and scale (only when built with TEXTURED defined),
/// linear distance fog.
extern const char* const kSceneVertexShader;
extern const char* const kSceneFragmentShader;
/// Screen-space quads: the sky gradient and full-screen fades.
extern const char* const kScreenVertexShader;
extern const char* const kScreenFragmentShader;

}  // namespace lr
