/*
 * Holds faded values in range: 1.2 is stored as 1.
 */
#include "runner/hud_fade.h"

#include <algorithm>

namespace lr {

void HudFade::setAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

}  // namespace lr
