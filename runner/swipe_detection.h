#pragma once

#include <glm/vec2.hpp>

#include "platform/core/component.h"

namespace lr {

/// An alternative control that steps an object sideways by `Stepsize` for each left or right
/// swipe and eases it there, within x from -20 to 0. It drives nothing of the rider.
class swipeDetection : public Component {
public:
    static constexpr float kMinX = -20;
    static constexpr float kMaxX = 0;

    glm::vec2 startPosition{0.0f};
    glm::vec2 endPosition{0.0f};
    glm::vec2 direction{0.0f};  ///< of the last touch, normalised; zero for a tap
    float Stepsize = 50;
    float Followrate = 0.05f;
    float Targetx = 0;

    std::string typeName() const override { return "swipeDetection"; }
    void start() override;
    void update() override;
};

}  // namespace lr
