#include "platform/render/image.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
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

namespace {

void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::string*>(context);
    out->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

// Writes all of `bytes` to `path`, or nothing: stb's own file writer does not check its
// writes, so a full disk left a 0-byte picture behind a report of success.
std::string writeWhole(const std::filesystem::path& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return std::strerror(errno);
    const bool wrote = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    int error = wrote ? 0 : errno;
    if (std::fclose(file) != 0 && error == 0) error = errno;
    if (wrote && error == 0) return {};
    std::error_code ec;
    // Never remove what is not a plain file (a device named on the command line).
    if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
    return std::strerror(error ? error : EIO);
}

}  // namespace

bool Image::writePng(const std::filesystem::path& path, Log& log) const {
    if (empty()) {
        log.write("Image: nothing to write to " + path.string() + " (the image is empty)");
        return false;
    }
    std::string png;
    if (!stbi_write_png_to_func(appendBytes, &png, width_, height_, 4, data(), width_ * 4)) {
        log.write("Image: could not encode " + path.string() + " as PNG");
        return false;
    }
    if (const std::string why = writeWhole(path, png); !why.empty()) {
        log.write("Image: could not write " + path.string() + " (" + why +
                  "); check that its folder exists, is writable and has room");
        return false;
    }
    return true;
}

}  // namespace lr
