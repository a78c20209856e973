#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

/// Keeps the word displays (children of its object, which hangs `distance` in front of the
/// main camera) the same size against the screen's shorter side as the rest of the run's
/// display, and shown just under the mission strip, on every screen shape. Without it a phone
/// held upright drew the word across the whole width, over the road ahead.
///
/// The displays themselves slide between their rest above the view, their shown height
/// (Lettergenerator::kDisplayShownY under this object) and their fall out below
/// (kDisplayGoneY); this object is placed so both ends stay out of view.
class WordDisplayFit : public Component {
public:
    std::vector<Ref<GameObject>> boards;
    /// Half the height of a display at scale 1, world units.
    float halfHeight = 0.1f;
    /// How far in front of the camera the displays hang, world units.
    float distance = 1.0f;

    std::string typeName() const override { return "WordDisplayFit"; }
    void lateUpdate() override;
};

}  // namespace lr
