/*
 * Puts a mesh into GPU buffers and describes their layout in a vertex array. The constructor
 * records the per-vertex layout once, upload() can replace the contents later, and bind() points
 * the instance attributes at a place in the caller's buffer before a draw.
 */
#include "platform/render/gl_mesh.h"

#include <glm/mat4x4.hpp>

#include "platform/render/mesh.h"

namespace lr {

namespace {
const void* offsetPointer(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // GL's buffer offsets travel as pointers
}
}  // namespace

GlMesh::GlMesh(const Mesh& mesh)
    : vao_(makeGlVertexArray()), vertices_(makeGlBuffer()), indices_(makeGlBuffer()) {
    glBindVertexArray(vao_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    // The pointer call records whichever buffer is bound to GL_ARRAY_BUFFER, so vertices_ has to
    // be bound before it.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          offsetPointer(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          offsetPointer(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, offsetPointer(offsetof(Vertex, uv)));
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(3 + column);
        // A mat4 attribute takes four locations, one per column. Divisor 1 advances them once per
        // instance instead of once per vertex; their pointers are set in bind().
        glVertexAttribDivisor(3 + column, 1);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id());  // recorded in the vertex array
    glBindVertexArray(0);
    upload(mesh);
}

void GlMesh::upload(const Mesh& mesh) {
    // The index buffer binding belongs to the bound vertex array, so without this the binds below
    // would alter whichever one a caller had left bound. Refilling the buffers keeps their names,
    // so the recorded layout stays valid.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(Vertex)),
                 mesh.vertices().data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(std::uint32_t)),
                 mesh.indices().data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    indexCount_ = static_cast<GLsizei>(mesh.indices().size());
}

void GlMesh::bind(GLuint instanceBuffer, std::size_t firstInstance) const {
    glBindVertexArray(vao_.id());
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // A matrix is 64 bytes: for firstInstance 5 the base is 320 and the columns start at 320, 336,
    // 352 and 368. The vertex array stays bound for the draw that follows.
    const std::size_t base = firstInstance * sizeof(glm::mat4);
    const auto stride = static_cast<GLsizei>(sizeof(glm::mat4));
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              offsetPointer(base + column * sizeof(glm::vec4)));
    }
}

}  // namespace lr
