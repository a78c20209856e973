/*
 * Records, on awake, where each object the rider can take stands under this theme, then puts it
 * back and switches it on at every refresh().
 */
#include "course/course_theme.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace lr {

namespace {
bool isTaken(const GameObject& o) {
    return o.compareTag("Coin") || o.compareTag("Key") || o.compareTag("Magnet") ||
           o.compareTag("Double") || o.name() == "Shield" || o.name() == "MagicBox";
}
}  // namespace

void CourseTheme::awake() {
    kept_.clear();
    collect(gameObject());
}

void CourseTheme::collect(GameObject& object) {
    for (Transform* child : object.transform().children()) {
        GameObject& o = child->gameObject();
        // Positions are kept local because the theme itself moves between segments.
        if (isTaken(o)) kept_.push_back({o, o.transform().localPosition()});
        collect(o);
    }
}

void CourseTheme::refresh() {
    for (Kept& k : kept_) {
        GameObject* o = k.object.get();
        // Entries whose object is gone are skipped.
        if (!o) continue;
        o->transform().setLocalPosition(k.localPosition);
        o->setActive(true);
    }
}

}  // namespace lr
