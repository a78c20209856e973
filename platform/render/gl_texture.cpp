#include "platform/render/gl_texture.h"

#include "platform/render/texture.h"

namespace lr {

GlTexture2D::GlTexture2D(const Texture& texture) : texture_(makeGlTexture()) {
    upload(texture);
}

void GlTexture2D::upload(const Texture& texture) {
    // GL's first row is the bottom one and the image's is the top: upload it flipped, so
    // texture coordinate (0, 0) is the bottom-left as meshes assume.
    Image flipped = texture.image();
    flipped.flipVertically();
    glBindTexture(GL_TEXTURE_2D, texture_.id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, flipped.width(), flipped.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, flipped.data());
    const bool linear = texture.filter() == TextureFilter::Linear;
    if (linear) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    const GLint wrap = texture.wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace lr
