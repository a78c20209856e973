#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "platform/render/drawable.h"
#include "platform/render/font.h"
#include "platform/render/text_anchor.h"

namespace lr {

enum class TextAlignment { Left, Center, Right };

/// Text in the world, in the object's x-y plane, read from a camera looking along +z. Lines
/// break at '\n'; the text is UTF-8. Unlit and alpha-blended in its colour; the mesh is
/// rebuilt only when text or layout change.
class TextMesh : public Drawable {
public:
    TextMesh();

    void setText(std::string utf8);
    const std::string& text() const { return text_; }
    void setFontStyle(FontStyle style);
    /// Height of one line, baseline to baseline, in metres (before the transform's scale).
    void setCharacterSize(float metres);
    float characterSize() const { return characterSize_; }
    void setAnchor(TextAnchor anchor);
    void setAlignment(TextAlignment alignment);
    void setColour(const glm::vec4& colour) { material().colour = colour; }

    /// The laid-out text's box in the object's local space (z = 0); empty text gives a point.
    void localBounds(glm::vec3& min, glm::vec3& max) const;

    const Mesh* drawMesh() const override;
    std::string typeName() const override { return "TextMesh"; }

private:
    void rebuild() const;

    std::string text_;
    FontStyle style_ = FontStyle::Regular;
    float characterSize_ = 0.5f;
    TextAnchor anchor_ = TextAnchor::MiddleCenter;
    TextAlignment alignment_ = TextAlignment::Left;

    // Built lazily on the first draw after a change.
    mutable std::shared_ptr<const Font> font_;
    mutable std::shared_ptr<Mesh> mesh_;
    mutable glm::vec3 boundsMin_{0.0f}, boundsMax_{0.0f};
    mutable bool dirty_ = true;
    mutable bool fontFailed_ = false;
};

}  // namespace lr
