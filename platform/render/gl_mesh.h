#pragma once

#include <cstddef>

#include "platform/render/gl_handle.h"

namespace lr {

class Mesh;

/// A mesh's vertices and indices on the GPU, with a vertex array that also reads per-instance
/// model matrices (attributes 3..6) from the renderer's instance buffer.
class GlMesh {
public:
    GlMesh() = default;
    explicit GlMesh(const Mesh& mesh);
    void upload(const Mesh& mesh);

    /// Binds the vertex array with its instance matrices starting `firstInstance` matrices into
    /// `instanceBuffer` (GL 3.3 has no base instance, so the pointers move instead).
    void bind(GLuint instanceBuffer, std::size_t firstInstance) const;
    GLsizei indexCount() const { return indexCount_; }

private:
    GlVertexArray vao_;
    GlBuffer vertices_;
    GlBuffer indices_;
    GLsizei indexCount_ = 0;
};

}  // namespace lr
