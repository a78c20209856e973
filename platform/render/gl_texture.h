#pragma once

#include "platform/render/gl_handle.h"

namespace lr {

class Texture;

/// A Texture's pixels on the GPU, mipmapped when filtered linearly.
class GlTexture2D {
public:
    GlTexture2D() = default;
    explicit GlTexture2D(const Texture& texture);
    void upload(const Texture& texture);
    GLuint id() const { return texture_.id(); }

private:
    GlTexture texture_;
};

}  // namespace lr
