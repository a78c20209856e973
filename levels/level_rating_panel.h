#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/ui/gui_style.h"

namespace lr {

/// Five star buttons on the page that ends a ridden level, shown only for a level that came
/// from the level server: a tap sends the rating, and the page says when it has been counted.
/// One rating per level and phone; rating again replaces it.
class LevelRatingPanel : public Component {
public:
    static constexpr int kMaxStars = 5;

    /// What the panel says under the stars ("Thanks for rating!" once counted).
    std::string said;
    int chosen = 0;

    std::string typeName() const override { return "LevelRatingPanel"; }
    void onEnable() override;
    void update() override;
    void onGui() override;
    /// Sends `stars` (1 to 5) for the level being ridden.
    void rate(int stars);

private:
    bool waiting_ = false;
};

}  // namespace lr
