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
uniform vec3 uLightDirection;  // the way the light travels
uniform vec3 uLightColour;
uniform vec3 uAmbient;
uniform vec4 uDepthRow;  // the view matrix's depth row: metres ahead of the camera
uniform vec2 uFogRange;  // start, end in metres

#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef LIT
out vec3 vLight;
#endif
#ifdef FOG
out float vFog;
#endif

void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
#ifdef LIT
    // Lit per corner: the renderer hands flat-shaded materials meshes whose corners carry
    // their face's normal, so a face's light is the same at every pixel of it, and a smooth
    // mesh's diffuse light varies slowly enough to interpolate. The cofactor matrix keeps
    // normals square to their faces under any scale, turned to the side the plain product
    // chose (a mirroring scale flips the cofactors).
    mat3 m = mat3(model);
    vec3 n = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1])) * aNormal;
    n = normalize(dot(n, m * aNormal) < 0.0 ? -n : n);
    vLight = uAmbient + uLightColour * max(dot(n, -uLightDirection), 0.0);
#endif
#ifdef FOG
    // Depth ahead of the camera is linear over a triangle, so interpolating it is exact; the
    // clamp waits for the pixel, or a long road would fade from its near end.
    vFog = (dot(uDepthRow, world) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001);
#endif
#ifdef TEXTURED
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
    gl_Position = uViewProjection * world;
}
)";

// Built once per combination of LIT, TEXTURED and FOG. Under llvmpipe every instruction here
// is paid for each pixel drawn, so what can be worked out per corner is.
const char* const kSceneFragmentShader = R"(
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#ifdef LIT
in vec3 vLight;
#endif
#ifdef FOG
in float vFog;
uniform vec3 uFogColour;
#endif
uniform vec4 uColour;

layout(location = 0) out vec4 fragColour;

void main() {
#ifdef TEXTURED
    vec4 base = uColour * texture(uTexture, vUv);
#else
    vec4 base = uColour;
#endif
    vec3 rgb = base.rgb;
#ifdef LIT
    rgb *= vLight;
#endif
#ifdef FOG
    rgb = mix(rgb, uFogColour, clamp(vFog, 0.0, 1.0));
#endif
    fragColour = vec4(rgb, base.a);
}
)";

// The gradient is a vertex colour: each pixel only takes what its corners blend to.
const char* const kScreenVertexShader = R"(
layout(location = 0) in vec2 aCorner;  // 0..1 over the viewport
uniform vec4 uBottom;
uniform vec4 uTop;
out vec4 vColour;
void main() {
    vColour = mix(uBottom, uTop, aCorner.y);
    // On the far plane: the sky, drawn after the opaque scene, only fills what it left.
    gl_Position = vec4(aCorner * 2.0 - 1.0, 1.0, 1.0);
}
)";

const char* const kScreenFragmentShader = R"(
in vec4 vColour;
layout(location = 0) out vec4 fragColour;
void main() {
    fragColour = vColour;
}
)";

// The 3D view drawn below full size, laid over the whole viewport. Our own quad rather than
// glBlitFramebuffer: a software GL's blit cost as much as drawing the scene at full size.
const char* const kStretchVertexShader = R"(
layout(location = 0) in vec2 aCorner;  // 0..1 over the viewport
out vec2 vUv;
void main() {
    vUv = aCorner;
    gl_Position = vec4(aCorner * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kStretchFragmentShader = R"(
in vec2 vUv;
uniform sampler2D uScene;
layout(location = 0) out vec4 fragColour;
void main() {
    fragColour = vec4(texture(uScene, vUv).rgb, 1.0);
}
)";

}  // namespace lr
