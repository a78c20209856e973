#pragma once

#include <string>

#include "platform/core/component.h"

namespace lr {

/// A screen that only passes the player on: it loads `target` on its first frame.
class SceneRelay : public Component {
public:
    std::string target = "Menu";

    void start() override;
    std::string typeName() const override { return "SceneRelay"; }
};

}  // namespace lr
