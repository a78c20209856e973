#pragma once

#include <string>

#include "platform/core/component.h"

namespace lr {

/// Keeps its object level with the course's rider along z, `ahead` in front: the horizon the
/// rider never reaches.
class KeepAhead : public Component {
public:
    float ahead = 0.0f;

    std::string typeName() const override { return "KeepAhead"; }
    void lateUpdate() override;
};

}  // namespace lr
