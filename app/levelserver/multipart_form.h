#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lr::levelserver {

/// One part of a multipart/form-data body.
struct FormPart {
    std::string name;         ///< the form field's name
    std::string filename;     ///< empty for a plain field
    std::string contentType;  ///< empty when the part names none
    std::string content;
};

/// Most parts and most header lines per part taken from one form; the game sends three parts
/// of two headers each.
inline constexpr std::size_t kMaxFormParts = 16;
inline constexpr std::size_t kMaxPartHeaders = 8;

/// Parses a multipart/form-data body. `contentType` is the request's Content-Type header and
/// must carry a boundary. Nothing (the upload is then refused) for any other content type, a
/// body that does not follow the framing, too many parts or a part without a name.
/// Pure: safe from any thread, never throws on any input.
std::optional<std::vector<FormPart>> parseMultipartForm(std::string_view contentType,
                                                        std::string_view body);

}  // namespace lr::levelserver
