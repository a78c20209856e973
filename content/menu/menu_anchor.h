#pragma once

#include <glm/vec3.hpp>

#include "content/menu/menu_layout.h"
#include "platform/core/component.h"

namespace lr {

/// Pins a group of menu objects to the screen: the object it sits on is a frame, at the
/// world's origin with no turn on a 16:9 screen, so its children keep the design places they
/// were built at; on other shapes the frame moves (and grows) so the group keeps its distance
/// to its anchor of the safe area (see menu_layout). Children that slide do so in the frame's
/// space (tweens with isLocal), so a slide ends where the design says on every shape.
class MenuAnchor : public Component {
public:
    menu_layout::AnchorRule rule{};

    void awake() override { place(); }
    void lateUpdate() override { place(); }
    std::string typeName() const override { return "MenuAnchor"; }

    /// The frame's world position (x, y; z is 0) and scale for a screen of `aspect` (width
    /// over height, above 0).
    struct Placement {
        glm::vec3 position{0.0f};
        float scale = 1;
    };
    static Placement placementFor(const menu_layout::AnchorRule& rule, float aspect);
    /// Half the height of the interface plane the menus' camera shows on a screen of
    /// `aspect` (see menu_layout for the shapes).
    static float viewHalfHeight(float aspect);

private:
    void place();
};

}  // namespace lr
