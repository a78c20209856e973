#pragma once

#include <string>

#include "platform/core/component.h"

namespace lr {

/// Takes the player on to the relay "DM3DLevel-1Change": it asks the fader every frame, and
/// the fader ignores the asks while its fade runs, so the screen goes cyan over 1 s, the scene
/// loads and the screen clears over 1 s.
class screenTransition : public Component {
public:
    static constexpr const char* kTarget = "DM3DLevel-1Change";

    /// Starts the trip: an object "screenTransition" with this component, unless one is on
    /// its way already.
    static void begin(Engine& engine);

    std::string typeName() const override { return "screenTransition"; }
    void update() override;
};

}  // namespace lr
