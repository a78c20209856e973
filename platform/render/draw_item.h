#pragma once

#include <array>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace lr {

class Drawable;
class Mesh;
struct Material;

/// One thing to draw this frame for one camera. Pointers are valid until the frame ends.
struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    const Drawable* source = nullptr;
    glm::mat4 model{1.0f};    ///< mesh space to world
    float viewDepth = 0;      ///< metres in front of the camera, to the bounds' centre
    std::uint32_t order = 0;  ///< place in the scene's object order: ties sort by it
};

/// A run of opaque items sharing one mesh and material: one instanced draw.
struct DrawBatch {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    std::uint32_t first = 0;  ///< index into the opaque list
    std::uint32_t count = 0;
};

/// What one camera drew in the last frame.
struct CameraStats {
    std::string camera;       ///< the camera object's name
    glm::ivec4 viewport{0};   ///< pixels: x, y from the bottom-left, width, height
    int drawn = 0;            ///< items drawn (opaque and transparent)
    int transparent = 0;      ///< of which alpha-blended
    int culledByFrustum = 0;  ///< outside the view
    int culledByMask = 0;     ///< on a layer the camera does not see
    int batches = 0;          ///< draw calls for opaque items
    std::array<int, 32> drawnPerLayer{};
};

/// Per-frame view of a camera the renderers draw with.
struct CameraView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 viewProjection{1.0f};
    glm::vec3 position{0.0f};
    glm::ivec4 viewport{0};  ///< pixels, as in CameraStats
};

}  // namespace lr
