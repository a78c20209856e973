#pragma once

#include "runner/coinsvisiblecheck.h"

namespace lr {

/// A bonus coin row: refilled like a plain row once the rider is past it, but it stays where
/// it is.
class bonusCoinsVisibleCheck : public coinsVisibleCheck {
public:
    std::string typeName() const override { return "bonusCoinsVisibleCheck"; }

protected:
    void afterRefill() override {}
};

}  // namespace lr
