#pragma once

#include <string>

#include "platform/core/alpha_target.h"
#include "platform/core/component.h"

namespace lr {

/// The opacity of a pop-up the interface pass draws: what the tweens fade, what the drawing
/// reads.
class PopupAlpha : public Component, public AlphaTarget {
public:
    float alpha() const override { return alpha_; }
    void setAlpha(float a) override { alpha_ = a; }
    std::string typeName() const override { return "PopupAlpha"; }

private:
    float alpha_ = 1.0f;
};

}  // namespace lr
