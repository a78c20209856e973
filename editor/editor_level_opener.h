#pragma once

#include "platform/core/component.h"

namespace lr {

/// Places the pieces of a level opened for editing once the editor scene is up, so they are
/// selectable and the next save overwrites the same name. A new level places nothing.
class EditorLevelOpener : public Component {
public:
    /// How many pieces the last opening placed (-1: it was a new level).
    int placed = -1;

    std::string typeName() const override { return "EditorLevelOpener"; }
    void start() override;
};

}  // namespace lr
