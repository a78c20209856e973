#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

/// On the root of a scenery theme: what the rider takes from it (coins go out, pick-ups are
/// moved away) comes back each time the track moves the theme onto a segment ahead, so a theme
/// ridden again is whole again.
class CourseTheme : public Component {
public:
    std::string themeName;  ///< what the player sees ("city night"), for the log and tests

    std::string typeName() const override { return "CourseTheme"; }
    void awake() override;
    /// Every coin shown again and every pick-up back where the theme put it.
    void refresh();

private:
    struct Kept {
        Ref<GameObject> object;
        glm::vec3 localPosition;
    };
    void collect(GameObject& object);
    std::vector<Kept> kept_;
};

}  // namespace lr
