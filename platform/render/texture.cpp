/*
 * Holds a texture's pixels, replacing an empty image with one opaque white pixel, and numbers
 * textures from an atomic counter so that threads can create them concurrently.
 */
#include "platform/render/texture.h"

#include <atomic>

namespace lr {

namespace {
std::atomic<std::uint64_t> nextTextureId{1};
}

Texture::Texture(Image image, TextureFilter filter, TextureWrap wrap)
    : image_(std::move(image)), filter_(filter), wrap_(wrap), id_(nextTextureId++) {
    if (image_.empty()) image_.reset(1, 1, {255, 255, 255, 255});
}

void Texture::setImage(Image image) {
    image_ = std::move(image);
    if (image_.empty()) image_.reset(1, 1, {255, 255, 255, 255});
    ++version_;
}

}  // namespace lr
