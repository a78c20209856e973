#pragma once

#include "platform/core/component.h"

namespace lr {

/// What the editor shows once a test ride reaches the finish: a banner across the screen
/// saying so and what to do next, drawn while its object ("LevelComplete") is shown.
class LevelCompleteBanner : public Component {
public:
    static constexpr const char* kText = "Level complete! Tap Edit to keep building";

    std::string typeName() const override { return "LevelCompleteBanner"; }
    void onGui() override;
};

}  // namespace lr
