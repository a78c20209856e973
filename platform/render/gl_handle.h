#pragma once

#include <epoxy/gl.h>

#include <utility>

namespace lr {

/// Owns one GL object name and deletes it with `Traits::destroy` when it goes. Move-only.
/// Must be destroyed while its GL context is current (the renderer that made it guarantees
/// this by owning every handle and living inside the window's lifetime).
template <class Traits>
class GlHandle {
public:
    GlHandle() = default;
    explicit GlHandle(GLuint id) : id_(id) {}
    ~GlHandle() { reset(); }
    GlHandle(GlHandle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    GlHandle& operator=(GlHandle&& other) noexcept {
        if (this != &other) {
            reset();
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    GlHandle(const GlHandle&) = delete;
    GlHandle& operator=(const GlHandle&) = delete;

    GLuint id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    void reset() {
        if (id_) Traits::destroy(id_);
        id_ = 0;
    }

private:
    GLuint id_ = 0;
};

struct GlBufferTraits {
    static void destroy(GLuint id) { glDeleteBuffers(1, &id); }
};
struct GlVertexArrayTraits {
    static void destroy(GLuint id) { glDeleteVertexArrays(1, &id); }
};
struct GlTextureTraits {
    static void destroy(GLuint id) { glDeleteTextures(1, &id); }
};
struct GlShaderTraits {
    static void destroy(GLuint id) { glDeleteShader(id); }
};
struct GlProgramTraits {
    static void destroy(GLuint id) { glDeleteProgram(id); }
};

using GlBuffer = GlHandle<GlBufferTraits>;
using GlVertexArray = GlHandle<GlVertexArrayTraits>;
using GlTexture = GlHandle<GlTextureTraits>;
using GlShader = GlHandle<GlShaderTraits>;
using GlProgram = GlHandle<GlProgramTraits>;

inline GlBuffer makeGlBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return GlBuffer(id);
}
inline GlVertexArray makeGlVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return GlVertexArray(id);
}
inline GlTexture makeGlTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return GlTexture(id);
}

}  // namespace lr
