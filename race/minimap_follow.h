#pragma once

#include <string>

#include "platform/core/component.h"

namespace lr {

/// Keeps the race's overhead mini-map camera over the local rider, a little ahead of it.
class MinimapFollow : public Component {
public:
    float height = 200.0f;
    float ahead = 40.0f;

    void lateUpdate() override;
    std::string typeName() const override { return "MinimapFollow"; }
};

}  // namespace lr
