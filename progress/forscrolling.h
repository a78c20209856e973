#pragma once

#include "platform/core/component.h"

namespace lr {

/// Scrolls its renderer's texture sideways with game time: belts, skies, stripes.
class Forscrolling : public Component {
public:
    /// Texture widths a second.
    float speed = 0.1f;

    void update() override;
    std::string typeName() const override { return "Forscrolling"; }
};

}  // namespace lr
