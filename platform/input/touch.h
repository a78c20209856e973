#pragma once

#include <glm/vec2.hpp>

namespace lr {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen this frame. Positions are pixels from the bottom-left corner.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};  ///< movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace lr
