/*
 * Holds one tween's values and carries them between an object and its easing curve. assign resets
 * a record, jumpFrom follows at once for a "from" tween, begin reads the start values when the
 * delay is over, and apply then writes eased values. Fades branch off to per-component entries,
 * while move, scale and rotate share the start and end vectors. The object is held by Ref, and the
 * steps after assign do nothing once that gives null.
 */
#include "platform/tween/tween_record.h"

#include <cmath>

#include "platform/core/transform.h"

namespace lr {

namespace {

// The end angle moved by whole turns to lie within half a turn of the start, so a rotation
// from 350 to 10 degrees turns 20 degrees, not 340.
float nearestAngle(float startDegrees, float endDegrees) {
    // fmod drops whole turns and keeps the sign of the difference. From 350 to 10 that leaves
    // -340, which the lines below raise to 20, so the end becomes 370 and not 10.
    float delta = std::fmod(endDegrees - startDegrees, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return startDegrees + delta;
}

}  // namespace

void TweenRecord::assign(GameObject& target, TweenKind tweenKind, bool isFrom,
                         const TweenArgs& tweenArgs, Ease::Fn easeFn, std::uint64_t walk) {
    active = true;
    waiting = true;
    reverse = false;
    from = isFrom;
    kind = tweenKind;
    object = Ref<GameObject>(target);
    completeTarget =
        Ref<GameObject>(tweenArgs.onCompleteTarget ? tweenArgs.onCompleteTarget : &target);
    // The raw onCompleteTarget copied along here is not the one to call; completeTarget is the
    // guarded reference used for the handler.
    args = tweenArgs;
    ease = easeFn;
    bornWalk = walk;
    clock = 0.0;
    fades.clear();
}

void TweenRecord::jumpFrom() {
    GameObject* obj = object.get();
    if (!obj) return;
    if (kind == TweenKind::Fade) {
        collectFades(*obj, args.includeChildren);
        for (Fade& f : fades) {
            // Saved before the next line overwrites it: the present opacity is what the component
            // returns to.
            f.end = f.target->alpha();
            f.target->setAlpha(args.alpha);
        }
        return;
    }
    glm::vec3 given(0.0f);
    axesOf(args, axes, given);
    Transform& t = obj->transform();
    // The end keeps all three components as found, and just the named ones jump. At (1, 2, 3) with
    // y given as 5, the end is (1, 2, 3) and the object goes to (1, 5, 3).
    end = read(t, kind, args.isLocal);
    glm::vec3 jumped = end;
    for (int i = 0; i < 3; ++i) {
        if (axes[i]) jumped[i] = given[i];
    }
    write(t, kind, args.isLocal, jumped);
}

void TweenRecord::begin() {
    GameObject* obj = object.get();
    if (!obj) return;
    if (kind == TweenKind::Fade) {
        if (!from) {
            collectFades(*obj, args.includeChildren);
            for (Fade& f : fades) f.end = args.alpha;
        }
        for (Fade& f : fades) {
            // A component can vanish during the delay of a "from" fade; its owner then reads null
            // and `target` must not be touched.
            if (f.owner) f.start = f.target->alpha();
        }
        return;
    }
    glm::vec3 given(0.0f);
    axesOf(args, axes, given);
    start = read(obj->transform(), kind, args.isLocal);
    if (!from) end = given;
    if (kind == TweenKind::Rotate) {
        // Rotations write all three angles each frame (an Euler triple read back from a
        // rotation need not match the one written), so unnamed axes hold their start.
        for (int i = 0; i < 3; ++i) {
            end[i] = axes[i] ? nearestAngle(start[i], end[i]) : start[i];
        }
    }
}

void TweenRecord::apply(float v) {
    GameObject* obj = object.get();
    if (!obj) return;
    if (kind == TweenKind::Fade) {
        for (const Fade& f : fades) {
            if (f.owner) f.target->setAlpha(ease(f.start, f.end, v));
        }
        return;
    }
    Transform& t = obj->transform();
    // Move and scale begin from the present value, so unnamed axes keep whatever other code sets
    // during the tween.
    glm::vec3 value = kind == TweenKind::Rotate ? start : read(t, kind, args.isLocal);
    for (int i = 0; i < 3; ++i) {
        if (axes[i] || kind == TweenKind::Rotate) value[i] = ease(start[i], end[i], v);
    }
    write(t, kind, args.isLocal, value);
}

// A single axis beats `value`: value (1, 1, 1) with x 2 gives (2, 1, 1). Unnamed entries of
// `values` stay as passed in, so callers zero it first.
bool TweenRecord::axesOf(const TweenArgs& a, std::array<bool, 3>& named, glm::vec3& values) {
    const std::array<std::optional<float>, 3> single{a.x, a.y, a.z};
    bool any = false;
    for (int i = 0; i < 3; ++i) {
        named[i] = single[i].has_value() || a.value.has_value();
        if (single[i]) {
            values[i] = *single[i];
        } else if (a.value) {
            values[i] = (*a.value)[i];
        }
        any = any || named[i];
    }
    return any;
}

glm::vec3 TweenRecord::read(const Transform& t, TweenKind kind, bool isLocal) {
    switch (kind) {
        case TweenKind::Move:
            return isLocal ? t.localPosition() : t.position();
        case TweenKind::Scale:
            return t.localScale();
        case TweenKind::Rotate:
            return isLocal ? t.localEulerAngles() : t.eulerAngles();
        case TweenKind::Fade:
            break;
    }
    return glm::vec3(0.0f);
}

void TweenRecord::write(Transform& t, TweenKind kind, bool isLocal, const glm::vec3& value) {
    switch (kind) {
        case TweenKind::Move:
            if (isLocal) {
                t.setLocalPosition(value);
            } else {
                t.setPosition(value);
            }
            return;
        case TweenKind::Scale:
            t.setLocalScale(value);
            return;
        case TweenKind::Rotate:
            if (isLocal) {
                t.setLocalEulerAngles(value);
            } else {
                t.setEulerAngles(value);
            }
            return;
        case TweenKind::Fade:
            return;
    }
}

void TweenRecord::collectFades(GameObject& obj, bool includeChildren) {
    // getComponents skips components already asked to be destroyed.
    found_.clear();
    obj.getComponents<AlphaTarget>(found_);
    for (AlphaTarget* a : found_) {
        fades.push_back(Fade{a, Ref<Component>(dynamic_cast<Component*>(a)), a->alpha(), 0.0f});
    }
    if (!includeChildren) return;
    // The recursion refills found_, so the loop over it has to be finished by now. Entries are
    // appended to `fades`, which assign emptied.
    for (Transform* child : obj.transform().children()) {
        collectFades(child->gameObject(), true);
    }
}

}  // namespace lr
