#pragma once

#include <string>

#include "platform/core/component.h"

namespace lr {

/// Keeps the e-mail id a native companion layer hands over. No such layer exists on a
/// desktop, so nothing calls it here.
class TarnTest1 : public Component {
public:
    static std::string MyMailID;

    /// MyMailID := `id`, and a debug line.
    void setMailId(const std::string& id);
    std::string typeName() const override { return "TarnTest1"; }
};

}  // namespace lr
