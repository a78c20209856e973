#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class Texture;

/// A strip of piece icons swiped sideways with momentum, on the object "InventoryDisplay": a
/// drag moves it with the finger, a fling coasts on and slows, and it stays within X -2 to 0.
/// Its 20 items are made empty and unseen. Main thread only.
class TestInventory : public Component {
public:
    /// World units the strip moves per pixel of finger movement.
    static constexpr float kPixelsToWorld = 0.002f;
    /// Each frame a coasting strip keeps this much of its speed.
    static constexpr float kCoastKeep = 0.89f;
    static constexpr float kLeftBound = -2.0f;
    static constexpr float kRightBound = 0.0f;

    /// The icon paths in button order (set by the scene).
    std::vector<std::string> iconPaths;
    /// Finds an icon texture by path; unset leaves the icons empty.
    std::shared_ptr<const Texture> (*iconSource)(std::string_view path) = nullptr;
    std::vector<std::shared_ptr<const Texture>> icons;
    /// Nothing here sets it; while set the strip stands still.
    bool stripLocked = false;
    bool dragging = false;
    float velocity = 0;

    std::string typeName() const override { return "TestInventory"; }
    void start() override;
    void update() override;

private:
    void moveStrip(float dx);

    Ref<GameObject> strip_;
    float rememberedX_ = 0;
};

}  // namespace lr
