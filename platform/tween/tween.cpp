/*
 * Hands each static tween call to the TweenSystem of the object's own engine. The To and From
 * variants differ only in a flag, and the kind picks which property is animated. Nothing is kept
 * here: the system is looked up again on every call, and a call that finds none leaves the object
 * untouched once the error is logged.
 */
#include "platform/tween/tween.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween_system.h"

namespace lr {

namespace {

// Gives null after logging, so callers must test the result; `call` is there just to name the
// method in the message.
TweenSystem* systemFor(const GameObject& object, const char* call) {
    Engine& engine = object.engine();
    if (auto* s = engine.system<TweenSystem>()) return s;
    engine.log().contractError(std::string("Tween::") + call + " on \"" + object.name() +
                               "\": the engine has no TweenSystem; add one with "
                               "engine.addSystem(std::make_unique<TweenSystem>(engine))");
    return nullptr;
}

void launch(GameObject& object, TweenKind kind, bool from, const TweenArgs& args,
            const char* call) {
    if (TweenSystem* s = systemFor(object, call)) s->start(object, kind, from, args);
}

}  // namespace

void Tween::moveTo(GameObject& o, const TweenArgs& a) {
    launch(o, TweenKind::Move, false, a, "moveTo");
}
void Tween::moveFrom(GameObject& o, const TweenArgs& a) {
    launch(o, TweenKind::Move, true, a, "moveFrom");
}
void Tween::scaleTo(GameObject& o, const TweenArgs& a) {
    launch(o, TweenKind::Scale, false, a, "scaleTo");
}
void Tween::scaleFrom(GameObject& o, const TweenArgs& a) {
    launch(o, TweenKind::Scale, true, a, "scaleFrom");
}
void Tween::rotateTo(GameObject& o, const TweenArgs& a) {
    launch(o, TweenKind::Rotate, false, a, "rotateTo");
}
void Tween::rotateFrom(GameObject& o, const TweenArgs& a) {
    launch(o, TweenKind::Rotate, true, a, "rotateFrom");
}
void Tween::fadeTo(GameObject& o, const TweenArgs& a) {
    launch(o, TweenKind::Fade, false, a, "fadeTo");
}
void Tween::fadeFrom(GameObject& o, const TweenArgs& a) {
    launch(o, TweenKind::Fade, true, a, "fadeFrom");
}

void Tween::stopAll(GameObject& o) {
    if (TweenSystem* s = systemFor(o, "stopAll")) s->stopAll(o);
}

bool Tween::isTweening(const GameObject& o) {
    TweenSystem* s = systemFor(o, "isTweening");
    // The null test comes first, so an engine without the system answers false.
    return s && s->isTweening(o);
}

}  // namespace lr
