/*
 * Turns encoded picture bytes into an Image in two passes over the same buffer: the header is read
 * and its size checked, then the pixels are decoded and copied. Each rejection fills `why` and
 * returns nothing; success leaves `why` untouched.
 */
#include "platform/render/image_decode.h"

#include <stb_image.h>

#include <cstring>
#include <limits>
#include <memory>

namespace lr {

std::optional<Image> decodeImage(std::string_view bytes, std::string& why) {
    // stb takes the length as an int, so a longer buffer has to be refused before the cast below.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        why = "no picture: " + std::to_string(bytes.size()) + " bytes";
        return std::nullopt;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // The header first: its claimed size is checked before anything is allocated for it.
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
        why = std::string("not a picture: ") + stbi_failure_reason();
        return std::nullopt;
    }
    if (width <= 0 || height <= 0 || width > kMaxDecodedSide || height > kMaxDecodedSide) {
        why = "picture of " + std::to_string(width) + "x" + std::to_string(height) +
              " is larger than " + std::to_string(kMaxDecodedSide) + " a side";
        return std::nullopt;
    }
    // The 4 asks stb for RGBA whatever the file holds, matching Rgba8; the unique_ptr frees stb's
    // buffer on every way out.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, length, &width, &height, &channels, 4), stbi_image_free);
    if (!pixels) {
        why = std::string("picture does not decode: ") + stbi_failure_reason();
        return std::nullopt;
    }
    Image image(width, height);
    std::memcpy(image.data(), pixels.get(), static_cast<std::size_t>(width) * height * 4);
    return image;
}

}  // namespace lr
