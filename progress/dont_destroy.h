#pragma once

#include "platform/core/component.h"

namespace lr {

/// Keeps its object (which must be a root) alive through every later scene load.
class DontDestroy : public Component {
public:
    void awake() override;
    std::string typeName() const override { return "DontDestroy"; }
};

}  // namespace lr
