#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

/// The close button of a pop-up: pressed, it switches `ScrollCamera` off and slides `Popup` up
/// out of view (to y 30 over 0.5 s). A request pop-up (`IsRequestPopup`) is destroyed at once
/// instead, and again when the slide ends; any other pop-up is only slid away, to be shown again.
class ClosePopup : public Component {
public:
    static constexpr float kAwayY = 30.0f;
    static constexpr float kSeconds = 0.5f;

    Ref<GameObject> Popup;
    Ref<GameObject> ScrollCamera;
    bool IsRequestPopup = false;

    const HandlerTableBase* handlers() const override;
    std::string typeName() const override { return "ClosePopup"; }
    void update() override;

    /// The press: what the pointer going down on the button does.
    void press();
    /// Called when the slide completes.
    void DestroyThis();
};

}  // namespace lr
