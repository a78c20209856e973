#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/tracked.h"
#include "platform/ui/gui_rect.h"

namespace lr {

class GameObject;

/// Lets a keyboard drive a menu screen's buttons (the tappable slabs in the 3D scene): an
/// arrow key moves a ring to the nearest button that way, Enter taps the one in the ring,
/// as a finger would, so the screen's own rules decide what the tap does. A button is one
/// while it shows: active, grown in, on screen, and the first thing a tap on its middle
/// meets. One per menu screen (the menu rig adds it).
class MenuKeyFocus : public Component {
public:
    void update() override;
    void onGui() override;
    std::string typeName() const override { return "MenuKeyFocus"; }

    /// The button in the ring; null while none has been asked for or it stopped showing.
    GameObject* focused() const { return focused_.get(); }

    /// The button's face on screen, pixels from the top-left; nothing when it is behind the
    /// camera or there is no main camera.
    std::optional<GuiRect> screenRect(const GameObject& button);

private:
    struct Shown {
        GameObject* object;
        glm::vec2 centre;  ///< pixels from the top-left
    };
    void collectShown();
    bool showing(const GameObject& button, glm::vec2& centre);
    void move(glm::vec2 way);
    void tapFocused();

    Ref<GameObject> focused_;
    std::vector<Shown> shown_;
    bool releasePending_ = false;
};

}  // namespace lr
