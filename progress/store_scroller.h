#pragma once

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class GameObject;

/// The store panel: it opens with a grow-and-fade, closes at once, and its content scrolls
/// up and down under a dragging finger, gliding on after release and springing back inside
/// its bounds. The panel is the scroller's parent object.
class StoreScroller : public Component {
public:
    static inline StoreScroller* Mee = nullptr;

    /// The content's y rests between these.
    static constexpr float kTop = -2.0f;
    static constexpr float kBottom = -5.7f;
    /// Pointer pixels to content units, and the glide kept each frame after release.
    static constexpr float kPixelsToVelocity = 0.0053f;
    static constexpr float kGlide = 0.9f;

    Ref<GameObject> dragObj;
    bool onpress = false;
    bool isMoving = false;
    float scrollVelocity = 0;
    float lastPointerY = 0;

    void awake() override;
    void update() override;
    void onDestroy() override;
    std::string typeName() const override { return "StoreScroller"; }

    /// Shows the panel with a grow-and-fade from half size; does nothing while the scroller is
    /// still tweening or without a panel.
    void OpenStore();
    /// Hides the panel at once, cutting its tweens short; a panel whose scroller still tweens
    /// stays shown.
    void CloseStore();

private:
    GameObject* panel() const;
    void readPointer();
    void springBack(GameObject& content) const;

    glm::vec3 panelScale_{1.0f};
};

}  // namespace lr
