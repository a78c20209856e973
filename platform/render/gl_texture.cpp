#include "platform/render/gl_texture.h"

#include <algorithm>
#include <cstdint>

#include "platform/render/image.h"
#include "platform/render/texture.h"

namespace lr {

GlTexture2D::GlTexture2D(const Texture& texture) : texture_(makeGlTexture()) {
    upload(texture);
}

namespace {

// The next mipmap level: each pixel the mean of the 2 x 2 it covers (an odd last row or
// column is counted twice, as the edge repeats).
Image halved(const Image& from) {
    const int w = std::max(from.width() / 2, 1);
    const int h = std::max(from.height() / 2, 1);
    Image to(w, h);
    for (int y = 0; y < h; ++y) {
        const int y0 = std::min(2 * y, from.height() - 1);
        const int y1 = std::min(2 * y + 1, from.height() - 1);
        for (int x = 0; x < w; ++x) {
            const int x0 = std::min(2 * x, from.width() - 1);
            const int x1 = std::min(2 * x + 1, from.width() - 1);
            const Rgba8 a = from.at(x0, y0), b = from.at(x1, y0), c = from.at(x0, y1),
                        d = from.at(x1, y1);
            const auto mean = [](int p, int q, int r, int t) {
                return static_cast<std::uint8_t>((p + q + r + t + 2) / 4);
            };
            to.at(x, y) = {mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g),
                           mean(a.b, b.b, c.b, d.b), mean(a.a, b.a, c.a, d.a)};
        }
    }
    return to;
}

// The levels are made here rather than by glGenerateMipmap: a software GL draws those with a
// shader it first has to compile, which cost the first frame a tenth of a second or more.
void uploadMipmaps(Image level) {
    for (int n = 1; level.width() > 1 || level.height() > 1; ++n) {
        level = halved(level);
        glTexImage2D(GL_TEXTURE_2D, n, GL_RGBA8, level.width(), level.height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, level.data());
    }
}

}  // namespace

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
    if (linear) uploadMipmaps(std::move(flipped));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    const GLint wrap = texture.wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace lr
