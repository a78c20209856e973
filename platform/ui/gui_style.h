#pragma once

#include <glm/vec4.hpp>
#include <memory>

#include "platform/render/text_anchor.h"

namespace lr {

class Texture;

/// The look of a widget in one state: a background texture stretched over the rectangle, or
/// when there is none a flat fill (alpha 0: nothing), and the text colour.
struct GuiStyleState {
    std::shared_ptr<const Texture> background;
    glm::vec4 fill{0.0f};
    glm::vec4 textColor{1.0f};
};

/// How a widget looks: per state (normal, pointer over it, pressed on it), font size in
/// pixels (0: the default size), alignment and wrapping of its text. Build one when the
/// component starts and pass it to every call; copying it copies texture handles only.
struct GuiStyle {
    static constexpr int kDefaultFontSize = 16;

    GuiStyleState normal;
    GuiStyleState hover;
    GuiStyleState active;
    int fontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;

    /// Sets the text colour of every state.
    void setTextColor(const glm::vec4& color) {
        normal.textColor = hover.textColor = active.textColor = color;
    }
    /// Sets the background of every state (null: back to the flat fills).
    void setBackground(const std::shared_ptr<const Texture>& texture) {
        normal.background = hover.background = active.background = texture;
    }
    int pixelSize() const { return fontSize > 0 ? fontSize : kDefaultFontSize; }
    /// The state a widget shows: pressed wins over hovered.
    const GuiStyleState& state(bool hovered, bool held) const {
        return held ? active : hovered ? hover : normal;
    }

    /// Plain text, top-left, white: what a label uses when given no style.
    static GuiStyle label();
    /// Grey panels that lighten under the pointer and darken when pressed, centred text:
    /// what a button uses when given no style.
    static GuiStyle button();
    /// Dark panels, text in the middle of the left edge.
    static GuiStyle textField();
};

}  // namespace lr
