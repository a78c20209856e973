#pragma once

#include <memory>
#include <string>

#include "platform/core/component.h"

namespace lr {

class Texture;

/// One tutorial hint as the player sees it: an arrow drawn by code and the swipe it asks for,
/// on screen where the hint object stands. Its tween moves the object; the arrow follows.
class HintArrow : public Component {
public:
    enum class Direction { Up, Down, Right, Left };

    Direction direction = Direction::Up;
    std::string caption;  ///< "Swipe up" ...
    /// Screen pixels, per 720 of the screen's shorter side, of one unit of the object's move.
    static constexpr float kPixelsPerUnit = 260.0f;

    std::string typeName() const override { return "HintArrow"; }
    void start() override;
    void onGui() override;

    /// A white arrow with a dark rim pointing that way, `size` pixels square.
    static std::shared_ptr<const Texture> arrowTexture(Direction direction, int size = 128);

private:
    std::shared_ptr<const Texture> arrow_;
};

}  // namespace lr
