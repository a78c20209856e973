#pragma once

#include "platform/core/component.h"

namespace lr {

/// The editor camera's holder. The editor switches it on and off; its own movement is never
/// switched on, so it leaves the camera where the editor put it.
class MainCamera : public Component {
public:
    static inline MainCamera* mee = nullptr;
    bool moveEnabled = false;

    std::string typeName() const override { return "MainCamera"; }
    void start() override { mee = this; }
    void onDestroy() override {
        if (mee == this) mee = nullptr;
    }
};

}  // namespace lr
