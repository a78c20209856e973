#pragma once

#include <string>

#include "platform/core/component.h"

namespace lr {

/// A menu button that opens a scene: a tap on its object (by name, as every menu tap is
/// resolved) loads `scene`. Only while the button shows: one shrunk away takes no taps.
class SceneButton : public Component {
public:
    std::string scene;

    std::string typeName() const override { return "SceneButton"; }
    void update() override;
};

}  // namespace lr
