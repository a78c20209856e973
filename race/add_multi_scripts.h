#pragma once

#include <string>

#include "platform/core/component.h"

namespace lr {

/// Puts the multiplayer components on its own object on demand: the service's events (the
/// engine's RaceBridge, already there for the whole program), a GPGSMultiplayerEventListener
/// and a TarnMultiManager.
class AddMultiScripts : public Component {
public:
    /// Adds the listener and the manager, each only if the object lacks it.
    void addMultiplayerComponents();
    std::string typeName() const override { return "AddMultiScripts"; }
};

}  // namespace lr
