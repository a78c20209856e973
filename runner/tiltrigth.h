#pragma once

#include "platform/core/component.h"

namespace lr {

/// An on-screen button object: `rightrot` is set while a press on it is held.
class tiltrigth : public Component {
public:
    static inline bool rightrot = false;

    std::string typeName() const override { return "tiltrigth"; }
    void onMouseDown() override { rightrot = true; }
    void onMouseUp() override { rightrot = false; }
};

}  // namespace lr
