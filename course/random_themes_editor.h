#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

/// Lays scenery blocks out along the track in a random order: when it starts it takes the
/// first `objsToShow` blocks of `objsSet1` and puts them one after another, 434 apart along z
/// from (0, -10, 0), each next one drawn at random from those not yet placed.
///
/// A list shorter than `objsToShow` is a scene fault: it logs a line naming the shortfall and
/// places nothing, leaving every block where the scene put it.
class randomThemesEditor : public Component {
public:
    static inline int objsToShow = 20;
    static constexpr float kBlockStep = 434.0f;
    static constexpr float kBlockY = -10.0f;

    std::vector<Ref<GameObject>> objsSet1;

    std::string typeName() const override { return "randomThemesEditor"; }
    void start() override;
};

}  // namespace lr
