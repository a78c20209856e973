#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"

namespace lr {

/// The race service's own page (achievements, a leaderboard): a title, its lines and a Close
/// button, drawn by the interface pass over whatever scene is showing. The bridge makes one
/// on the object "ServicePage" and fills it; Close destroys the object.
class ServicePage : public Component {
public:
    static constexpr const char* kObjectName = "ServicePage";

    std::string title;
    std::vector<std::string> lines;

    void onGui() override;
    std::string typeName() const override { return "ServicePage"; }
};

}  // namespace lr
