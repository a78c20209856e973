#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

/// Lets the finger slide an object sideways between x -4.2 and 0.6: the drag (pixels from the
/// press to the finger, measured while held and at release) pulls `targetObj` toward the
/// finger's side by drag / 200 a frame, eased by twice the frame time. The drag outlasts the
/// release, so the object glides on until it reaches a bound, where it is put just inside.
class objectsSlide : public Component {
public:
    static constexpr float kLeftBound = -4.2f;
    static constexpr float kRightBound = 0.6f;
    static constexpr float kLeftRest = -4.199f;
    static constexpr float kRightRest = 0.599f;
    static constexpr float kPixelsPerUnit = 200.0f;

    Ref<GameObject> targetObj;

    std::string typeName() const override { return "objectsSlide"; }
    void update() override;

    /// Pixels from the pointer to where it went down, the last value measured.
    float drag() const { return drag_; }

private:
    void readPointer();
    void glide();

    float pressX_ = 0;
    float drag_ = 0;
};

}  // namespace lr
