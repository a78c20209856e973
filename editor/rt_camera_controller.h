#pragma once

#include <glm/vec2.hpp>

#include "platform/core/component.h"

namespace lr {

/// Scrolls the editor camera along the track: a finger dragged up or down moves it, a fling
/// coasts on and slows, and it stops dead at the start (Z `Bottomlimit`) and at the finish
/// (Z `endLimit`). A mostly sideways drag does not scroll. The mouse wheel scrolls too. Only
/// in edit mode, and the finger scrolls only while the piece controller hands it over
/// (setScrollEnabled). On the editor camera; main thread only.
class RTCameraController : public Component {
public:
    static inline RTCameraController* me = nullptr;

    /// World units the camera moves per pixel of finger movement.
    static constexpr float scrollFactor = 0.1f;
    /// Each frame a coasting camera keeps this much of its speed.
    static constexpr float kCoastKeep = 0.9f;
    /// World units per wheel notch: about a piece's length, so a few notches reach the next.
    static constexpr float kWheelStep = 8.0f;

    bool scrollEnabled = true;
    bool dragging = false;
    /// Per-frame pointer movement of the last dragged frame, pixels.
    glm::vec2 lastDelta{0.0f};
    /// World units a frame the camera coasts after a fling (its Y is the scroll's).
    glm::vec2 coastSpeed{0.0f};
    int Bottomlimit = 0;
    /// The finish's Z ("LevelComplete_End"), read at start.
    int endLimit = 0;
    /// Kept from the scene data; nothing reads them.
    float YLimit = -10;
    float XLimit = 0;

    std::string typeName() const override { return "RTCameraController"; }
    void start() override;
    void update() override;
    void onDestroy() override;

    /// Drops any drag and coast, takes the pointer where it is as the last one, and lets the
    /// finger scroll (on) or not.
    void setScrollEnabled(bool on);

private:
    void scrollBy(float dz);
    void wheel(float notches);

    glm::vec2 previous_{0.0f};
};

}  // namespace lr
