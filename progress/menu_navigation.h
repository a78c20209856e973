#pragma once

#include "platform/core/component.h"

namespace lr {

/// An operation a scene's control may call to return to the first scene after start-up.
class MenuNavigation : public Component {
public:
    const HandlerTableBase* handlers() const override;
    std::string typeName() const override { return "MenuNavigation"; }

    /// Loads the scene at build position 1.
    void Home();
};

}  // namespace lr
