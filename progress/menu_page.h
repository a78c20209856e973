#pragma once

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class GameObject;

/// A self-contained menu page: a white cover that fades away, a title that fades in, the side
/// pages set aside, and a main camera eased towards where it wants to be (which is where it
/// started, so it holds still).
class MenuPage : public Component {
public:
    Ref<GameObject> whitescreen;

    void awake() override;
    void lateUpdate() override;
    std::string typeName() const override { return "MenuPage"; }

private:
    glm::vec3 startCameraPosition_{0.0f};
    glm::vec3 wantedCameraPosition_{0.0f};
};

}  // namespace lr
