#pragma once

#include "platform/core/component.h"

namespace lr {

/// On a rider in the race scenes: shows the board model the store chose ("Board3" for board
/// 3) among its children and hides the others; "BogieFront" is left as it is.
class Enableboards : public Component {
public:
    void awake() override;
    std::string typeName() const override { return "Enableboards"; }
};

}  // namespace lr
