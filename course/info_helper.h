#pragma once

#include <string>

#include "platform/core/component.h"

namespace lr {

/// A hint that takes itself away: five game seconds after it is made its object is destroyed.
class InfoHelper : public Component {
public:
    static constexpr double kSeconds = 5.0;

    std::string typeName() const override { return "InfoHelper"; }
    void awake() override;

private:
    Routine countDown();
};

}  // namespace lr
