#pragma once

#include <string>

#include "platform/core/component.h"

namespace lr {

/// Scrolls the texture of the object's renderer with game time, `AnimationSpeed` texture
/// lengths a second: up (`front`; down with `backward`) or sideways (right; left with
/// `ToLeft`), keeping the other offset of the main material. The material is the renderer's
/// shared one, so every panel drawn with it scrolls together and stays one batch.
class ArrowPanelAnimation : public Component {
public:
    float AnimationSpeed = 1.0f;
    bool front = false;
    bool backward = false;
    bool ToLeft = false;
    /// The renderer's material to scroll; our renderers carry one, so 0.
    int indexValue = 0;

    std::string typeName() const override { return "ArrowPanelAnimation"; }
    void fixedUpdate() override;
};

}  // namespace lr
