#pragma once

#include <memory>
#include <string>

#include "platform/core/component.h"

namespace lr {

class Texture;

/// A tile of the creators' strip: a name and, when it has an address, a picture fetched over
/// HTTP.
class GetImage : public Component {
public:
    static constexpr std::size_t kShownNameLength = 8;

    std::string Name;
    std::string ImageURL;
    /// What the tile shows as its name: `Name`, cut to its first 8 characters.
    std::string NameText;
    /// The fetched picture; null until one has arrived and decoded.
    std::shared_ptr<const Texture> Image;
    /// Why the last fetch gave no picture; empty after one that did.
    std::string imageError;

    std::string typeName() const override { return "GetImage"; }

    /// Shows `Name` in `NameText`.
    void setNameText();
    /// Shows the name, fetches `ImageURL` and puts the picture on the tile. The answer is
    /// checked first: an error, a status other than 200 or bytes that are no picture leave
    /// the tile as it was, with a log line.
    Routine loadImage();
};

}  // namespace lr
