#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/component.h"
#include "platform/ui/gui_rect.h"

namespace lr {

class Texture;

/// One tutorial hint as the player sees it: an arrow drawn by code and the swipe it asks for,
/// beside the rider, never over it: on the side of the rider with more of the screen's safe
/// area, at the rider's height, and kept inside the safe area. Its tween moves the object; the
/// arrow follows, within a footprint that leaves room for the whole move.
class HintArrow : public Component {
public:
    enum class Direction { Up, Down, Right, Left };

    Direction direction = Direction::Up;
    std::string caption;  ///< "Swipe up" ...
    /// Screen pixels, per 720 of the screen's shorter side, of one unit of the object's move.
    static constexpr float kPixelsPerUnit = 260.0f;
    /// Pixels, per 720 of the screen's shorter side, kept clear along every edge, and between
    /// the rider and the hint. Scene content.
    float safeMargin = 24;
    float riderGap = 30;

    /// Where the hint's footprint (arrow, caption and the room its move needs) goes on a
    /// `screen`-pixel screen for a rider seen at `rider` (pixels from the top-left, y down).
    GuiRect footprintBeside(const GuiRect& rider, glm::vec2 screen) const;
    /// The rider as the main camera sees it on a `screen`-pixel screen (pixels from the
    /// top-left); nothing when there is no rider or camera, or the rider is behind it.
    std::optional<GuiRect> riderOnScreen(glm::vec2 screen) const;

    std::string typeName() const override { return "HintArrow"; }
    void start() override;
    void onGui() override;

    /// A white arrow with a dark rim pointing that way, `size` pixels square.
    static std::shared_ptr<const Texture> arrowTexture(Direction direction, int size = 128);

private:
    std::shared_ptr<const Texture> arrow_;
};

}  // namespace lr
