#pragma once

#include <cmath>

namespace lr {

/// A rectangle in screen pixels, measured from the TOP-LEFT corner with y growing down (the
/// interface pass's convention; the pointer's own is bottom-left).
struct GuiRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool hasArea() const {
        return std::isfinite(x) && std::isfinite(y) && std::isfinite(width) &&
               std::isfinite(height) && width > 0 && height > 0;
    }
    bool contains(float px, float py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    bool operator==(const GuiRect&) const = default;
    float centerX() const { return x + width * 0.5f; }
    float centerY() const { return y + height * 0.5f; }
};

}  // namespace lr
