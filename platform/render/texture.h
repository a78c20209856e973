#pragma once

#include <cstdint>
#include <memory>

#include "platform/render/image.h"

namespace lr {

enum class TextureFilter { Nearest, Linear };
enum class TextureWrap { Repeat, Clamp };

/// A texture's pixels and sampling settings. Renderers upload it on first use and again
/// whenever version() changes; it carries no GPU handle itself, so it can live without GL.
/// Shared through std::shared_ptr<const Texture>; renderers keep their copy while one lives.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    explicit Texture(Image image, TextureFilter filter = TextureFilter::Linear,
                     TextureWrap wrap = TextureWrap::Repeat);

    const Image& image() const { return image_; }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    TextureFilter filter() const { return filter_; }
    TextureWrap wrap() const { return wrap_; }

    /// Never reused within a process: renderers key their GPU copies by it.
    std::uint64_t id() const { return id_; }
    std::uint32_t version() const { return version_; }
    /// Replaces the pixels; the next frame uploads them again.
    void setImage(Image image);

private:
    Image image_;
    TextureFilter filter_;
    TextureWrap wrap_;
    std::uint64_t id_;
    std::uint32_t version_ = 1;
};

}  // namespace lr
