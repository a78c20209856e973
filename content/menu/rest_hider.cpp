/*
 * Compares the pop-up's position with its resting spot once a frame and switches the drawables of
 * its whole tree to match. The object itself stays active, so the check keeps running while
 * nothing shows.
 */
#include "content/menu/rest_hider.h"

#include <cmath>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/drawable.h"

namespace lr {

namespace {

void showDrawables(GameObject& object, bool shown) {
    for (const auto& c : object.components()) {
        auto* d = dynamic_cast<Drawable*>(c.get());
        if (d && d->enabled() != shown) d->setEnabled(shown);
    }
    for (Transform* child : object.transform().children())
        showDrawables(child->gameObject(), shown);
}

}  // namespace

void RestHider::lateUpdate() {
    const float at = transform().localPosition()[axis];
    // With restAt at -3, a height of -2.99 is hidden and -2.97 is shown.
    showDrawables(gameObject(), std::abs(at - restAt) > nearEnough);
}

}  // namespace lr
