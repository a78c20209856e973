#include "content/menu/loading_bar.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "progress/loading.h"

namespace lr {

void LoadingBar::lateUpdate() {
    const Loading* relay = engine().findObjectOfType<Loading>();
    if (!relay || !fill) return;
    const float share = std::clamp(relay->progress(), 0.0f, 1.0f);
    Transform& t = fill->transform();
    glm::vec3 s = t.localScale();
    s.x = std::max(share, 0.001f);
    t.setLocalScale(s);
    glm::vec3 p = t.localPosition();
    // Anchored on its left end, which (facing the camera) is local -x.
    p.x = -fullWidth * 0.5f * (1 - share);
    t.setLocalPosition(p);
}

}  // namespace lr
