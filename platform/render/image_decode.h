#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/image.h"

namespace lr {

/// The largest side a decoded picture may have: a downloaded picture is outside input, and a
/// header claiming a huge size must not cost the game its memory.
inline constexpr int kMaxDecodedSide = 2048;

/// Decodes a PNG (or another format stb_image reads) held in `bytes` into RGBA. Nothing, with
/// the reason in `why`, for bytes that are not a picture or one larger than kMaxDecodedSide.
std::optional<Image> decodeImage(std::string_view bytes, std::string& why);

}  // namespace lr
