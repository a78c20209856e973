#pragma once

#include "platform/core/alpha_target.h"
#include "platform/core/component.h"

namespace lr {

/// The opacity of a panel drawn by the interface pass (a backdrop, say): fade tweens set it
/// and the panel's drawer reads it.
class HudFade : public Component, public AlphaTarget {
public:
    std::string typeName() const override { return "HudFade"; }
    /// 0 (invisible) to 1 (opaque).
    float alpha() const override { return alpha_; }
    /// Clamped to 0..1.
    void setAlpha(float alpha) override;

private:
    float alpha_ = 0;
};

}  // namespace lr
