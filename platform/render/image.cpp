#include "platform/render/image.h"

#include <stb_image_write.h>

#include <algorithm>
#include <string>

#include "platform/core/log.h"

namespace lr {

static_assert(sizeof(Rgba8) == 4, "pixels are handed to GL and stb as packed bytes");

Image::Image(int width, int height, Rgba8 fill) {
    reset(width, height, fill);
}

void Image::reset(int width, int height, Rgba8 fill) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill);
}

void Image::flipVertically() {
    const auto w = static_cast<std::ptrdiff_t>(width_);
    for (int y = 0; y < height_ / 2; ++y) {
        auto top = pixels_.begin() + y * w;
        auto bottom = pixels_.begin() + (height_ - 1 - y) * w;
        std::swap_ranges(top, top + w, bottom);
    }
}

bool Image::writePng(const std::filesystem::path& path, Log& log) const {
    if (empty()) {
        log.write("Image: nothing to write to " + path.string() + " (the image is empty)");
        return false;
    }
    if (!stbi_write_png(path.c_str(), width_, height_, 4, data(), width_ * 4)) {
        log.write("Image: could not write " + path.string() +
                  "; check that its folder exists and is writable");
        return false;
    }
    return true;
}

}  // namespace lr
