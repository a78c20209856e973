#pragma once

#include "platform/core/component.h"

namespace lr {

/// On the more-games button: a tap on its object writes "openMoregames". The menu opens the
/// page itself.
class moregamesBtn : public Component {
public:
    void update() override;
    std::string typeName() const override { return "moregamesBtn"; }
};

}  // namespace lr
