#include "platform/render/shader_sources.h"

namespace lr {

std::string shaderPrefix(GlslDialect dialect) {
    if (dialect == GlslDialect::Es300) {
        return "#version 300 es\nprecision highp float;\nprecision mediump int;\n";
    }
    return "#version 330 core\n";
}

const char* const kSceneVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;

uniform mat4 uViewProjection;
uniform vec4 uUvTransform;  // xy scale, zw offset

out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;

void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    // Good enough for the uniform and mild non-uniform scales the scenes use.
    vec3 n = mat3(model) * aNormal;
#ifdef MESH_FACETS
    // These normals stand in for the face's own, so they must stay square to it under any
    // scale: the cofactor matrix keeps them so, turned to the side the plain product chose
    // (a mirroring scale flips the cofactors).
    mat3 m = mat3(model);
    vec3 f = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1])) * aNormal;
    n = dot(f, n) < 0.0 ? -f : f;
#endif
    vNormal = n;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    gl_Position = uViewProjection * world;
}
)";

// Built once per combination of LIT, SLOPE_NORMALS, MESH_FACETS, TEXTURED and FOG: a pixel
// runs only what its material needs, with no branch on a switch. Under llvmpipe every
// instruction here is paid for each pixel drawn.
const char* const kSceneFragmentShader = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;

#ifdef TEXTURED
uniform sampler2D uTexture;
#endif
uniform vec4 uColour;
uniform vec3 uLightDirection;  // the way the light travels
uniform vec3 uLightColour;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColour;
uniform vec2 uFogRange;  // start, end in metres

layout(location = 0) out vec4 fragColour;

void main() {
#ifdef TEXTURED
    vec4 base = uColour * texture(uTexture, vUv);
#else
    vec4 base = uColour;
#endif
    vec3 rgb = base.rgb;
#ifdef LIT
    vec3 n = normalize(vNormal);
#ifdef SLOPE_NORMALS
    // One normal per triangle from the screen-space slopes, turned to agree with the mesh's
    // own normal (the sign depends on the window's handedness). Meshes whose corners already
    // carry their face's normal skip this (MESH_FACETS).
    vec3 faceN = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    n = dot(faceN, n) < 0.0 ? -faceN : faceN;
#endif
    if (!gl_FrontFacing) n = -n;
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    rgb = base.rgb * (uAmbient + uLightColour * diffuse);
#endif
#ifdef FOG
    float d = length(vWorld - uCameraPosition);
    float f = clamp((d - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    rgb = mix(rgb, uFogColour, f);
#endif
    fragColour = vec4(rgb, base.a);
}
)";

const char* const kScreenVertexShader = R"(
layout(location = 0) in vec2 aCorner;  // 0..1 over the viewport
out float vHeight;
void main() {
    vHeight = aCorner.y;
    // On the far plane: the sky, drawn after the opaque scene, only fills what it left.
    gl_Position = vec4(aCorner * 2.0 - 1.0, 1.0, 1.0);
}
)";

const char* const kScreenFragmentShader = R"(
in float vHeight;
uniform vec4 uBottom;
uniform vec4 uTop;
layout(location = 0) out vec4 fragColour;
void main() {
    fragColour = mix(uBottom, uTop, vHeight);
}
)";

}  // namespace lr
