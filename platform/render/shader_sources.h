#pragma once

#include <string>

namespace lr {

/// Which GLSL the shaders are compiled as. The bodies are written once, in the common subset
/// of GLSL 3.30 core and GLSL ES 3.00; only the first lines differ.
enum class GlslDialect { Desktop330, Es300 };

/// Version line and precision statements for the dialect.
std::string shaderPrefix(GlslDialect dialect);

/// The scene shader: instanced model matrices, one directional light plus ambient lighting
/// each corner (LIT), texture with offset and scale (TEXTURED), fog linear in the depth ahead
/// of the camera (FOG). Each feature is a define, so a build carries only what its materials
/// use.
extern const char* const kSceneVertexShader;
extern const char* const kSceneFragmentShader;
/// Screen-space quads: the sky gradient and full-screen fades.
extern const char* const kScreenVertexShader;
extern const char* const kScreenFragmentShader;
extern const char* const kStretchVertexShader;
extern const char* const kStretchFragmentShader;

}  // namespace lr
