#pragma once

#include <array>
#include <glm/vec4.hpp>

#include "platform/core/component.h"

namespace lr {

/// The pick-up that lends the rider another look for a while. Its material is named after the
/// look it lends ("Character3"), which is what the rider reads when it touches it.
class Characterchange : public Component {
public:
    static inline Characterchange* Mee = nullptr;

    /// The colour each look is shown in on the pick-up, in rider order.
    std::array<glm::vec4, 10> lookColours{};

    void awake() override;
    void onDestroy() override;
    const HandlerTableBase* handlers() const override;
    std::string typeName() const override { return "Characterchange"; }

    /// Chooses a look other than the chosen rider's own and shows it.
    void PickOtherLook();
    /// The look it lends now, 1 to 10.
    int look() const { return look_; }

private:
    int look_ = 2;
};

}  // namespace lr
