#pragma once

#include <string>

#include "game/run_choice.h"
#include "platform/core/component.h"

namespace lr {

/// The relay scene's component: it asks every frame how far the scene named `levelName` is
/// prepared and loads it on the first frame it is fully available. Whoever wants a scene by
/// way of the relay sets `levelName` first and then loads "Loading".
class Loading : public Component {
public:
    /// The scene the relay goes on to, under the relay's name (it lives in game/run_choice.h).
    static inline std::string& levelName = RunChoice::levelName;
    /// Where the relay goes when nobody chose a target yet.
    static constexpr const char* kFallbackScene = "Menu";

    void update() override;
    std::string typeName() const override { return "Loading"; }

    /// The last progress read, 0..1 (the relay's progress bar shows it).
    float progress() const { return progress_; }

private:
    float progress_ = 0;
    bool loading_ = false;
};

}  // namespace lr
