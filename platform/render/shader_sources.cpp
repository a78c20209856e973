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
    vNormal = mat3(model) * aNormal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    gl_Position = uViewProjection * world;
}
)";

const char* const kSceneFragmentShader = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;

#ifdef TEXTURED
uniform sampler2D uTexture;
#endif
uniform vec4 uColour;
uniform float uLit;
uniform float uFlat;
uniform float uFogOn;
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
    if (uLit > 0.5) {
        vec3 smoothN = normalize(vNormal);
        vec3 n = smoothN;
        if (uFlat > 0.5) {
            // One normal per triangle from the screen-space slopes, turned to agree with the
            // mesh's own normal (the sign depends on the window's handedness).
            vec3 faceN = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
            n = dot(faceN, smoothN) < 0.0 ? -faceN : faceN;
        }
        if (!gl_FrontFacing) n = -n;
        float diffuse = max(dot(n, -uLightDirection), 0.0);
        rgb = base.rgb * (uAmbient + uLightColour * diffuse);
    }
    if (uFogOn > 0.5) {
        float d = length(vWorld - uCameraPosition);
        float f = clamp((d - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
        rgb = mix(rgb, uFogColour, f);
    }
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
