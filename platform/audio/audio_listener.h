#pragma once

#include "platform/core/component.h"

namespace lr {

/// The ears of the scene, usually on the main camera. While no listener is enabled and active,
/// every source plays on in silence.
class AudioListener : public Component {
public:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    std::string typeName() const override { return "AudioListener"; }

private:
    bool registered_ = false;
};

}  // namespace lr
