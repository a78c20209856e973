#pragma once

#include "platform/core/component.h"

namespace lr {

/// An on-screen button object: `leftrot` is set while a press on it is held.
class tiltleft : public Component {
public:
    static inline bool leftrot = false;

    std::string typeName() const override { return "tiltleft"; }
    void onMouseDown() override { leftrot = true; }
    void onMouseUp() override { leftrot = false; }
};

}  // namespace lr
