#pragma once

#include <string>

#include "platform/core/component.h"

namespace lr {

/// Keeps the program's records of the straight course up to date every frame: the run record
/// the summary's distance, coins and crash come from, and the course's own record.
class CourseRecorder : public Component {
public:
    std::string typeName() const override { return "CourseRecorder"; }
    void start() override;
    void lateUpdate() override;
};

}  // namespace lr
