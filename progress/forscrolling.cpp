/*
 * Derives the offset from total game time, so frame rate doesn't change the speed; 10 s at 0.1
 * gives 1.
 */
#include "progress/forscrolling.h"

#include "platform/core/engine.h"
#include "platform/render/drawable.h"

namespace lr {

void Forscrolling::update() {
    if (auto* r = gameObject().getComponent<Drawable>())
        r->material().textureOffset = {static_cast<float>(time().time) * speed, 0};
}

}  // namespace lr
