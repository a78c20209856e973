/*
 * Keeps the pool of tween records and advances them. start validates the args and fills a free
 * record; the motion happens in afterUpdate, which takes each record through step: wait out the
 * delay, read the start values, settle conflicts, ease, then finish or loop. Clearing a record's
 * active flag is what ends a tween and frees its slot. Completion handlers run inside that walk
 * and may start tweens, so a reference into the pool must not be used after one has run.
 */
#include "platform/tween/tween_system.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/tween/ease.h"

namespace lr {

namespace {

// Float frame times summed over a tween fall a hair short of (or past) its round end time;
// this much counts as having arrived, so a 1 s tween ends on the 60th frame of 1/60 s.
constexpr double kArrivalSlack = 1e-5;

const char* kindName(TweenKind kind, bool from) {
    switch (kind) {
        case TweenKind::Move:
            return from ? "moveFrom" : "moveTo";
        case TweenKind::Scale:
            return from ? "scaleFrom" : "scaleTo";
        case TweenKind::Rotate:
            return from ? "rotateFrom" : "rotateTo";
        case TweenKind::Fade:
            return from ? "fadeFrom" : "fadeTo";
    }
    return "tween";
}

bool finite(const std::optional<float>& v) {
    return !v || std::isfinite(*v);
}

}  // namespace

TweenSystem::TweenSystem(Engine& engine) : engine_(engine) {
    records_.reserve(kReservedTweens);
    callName_.reserve(64);
}

// Logs the first problem found, so start can refuse before touching a record or the object. Fades
// need a finite alpha and have no axes; the other kinds need at least one named axis.
bool TweenSystem::argsAreSound(const GameObject& object, TweenKind kind, bool from,
                               const TweenArgs& args) const {
    std::string problem;
    if (!std::isfinite(args.time) || args.time < 0) {
        problem = "time " + std::to_string(args.time) + " is not a duration in seconds";
    } else if (!std::isfinite(args.delay) || args.delay < 0) {
        problem = "delay " + std::to_string(args.delay) + " is not a duration in seconds";
    } else if (kind == TweenKind::Fade) {
        if (!std::isfinite(args.alpha)) problem = "alpha is not a number";
    } else {
        const bool named = args.value || args.x || args.y || args.z;
        const bool sound =
            finite(args.x) && finite(args.y) && finite(args.z) &&
            (!args.value || (std::isfinite(args.value->x) && std::isfinite(args.value->y) &&
                             std::isfinite(args.value->z)));
        if (!named) {
            problem = "no axis given; set value, x, y or z";
        } else if (!sound) {
            problem = "a target value is not a number";
        }
    }
    if (problem.empty()) return true;
    engine_.log().write("Tween " + std::string(kindName(kind, from)) + " on \"" + object.name() +
                        "\" refused: " + problem);
    return false;
}

void TweenSystem::start(GameObject& object, TweenKind kind, bool from, const TweenArgs& args) {
    if (object.isDestroyed() || !argsAreSound(object, kind, from, args)) return;
    const Ease::Fn ease = Ease::easeByName(args.ease, engine_.log());
    TweenRecord& r = freeRecord();
    // Outside a walk the stamp is 0, which matches no walk because counting starts at 1, so such a
    // tween takes part in the next one.
    r.assign(object, kind, from, args, ease, walking_ ? walk_ : 0);
    // The name may not outlive this call; the ease it named is kept instead.
    r.args.ease = {};
    if (args.loopType != LoopType::None && args.time <= 0) {
        engine_.log().write("Tween " + std::string(kindName(kind, from)) + " on \"" +
                            object.name() + "\": a loop needs a time above 0; it runs once");
        r.args.loopType = LoopType::None;
    }
    // Happens even when there is a delay, so the object sits at the given value while the tween
    // waits.
    if (from) r.jumpFrom();
}

// Growing the vector can move the records, so a reference taken before this call may dangle
// afterwards.
TweenRecord& TweenSystem::freeRecord() {
    for (TweenRecord& r : records_) {
        if (!r.active) return r;
    }
    return records_.emplace_back();
}

void TweenSystem::stopAll(GameObject& object) {
    for (TweenRecord& r : records_) {
        if (r.active && r.object.get() == &object) r.active = false;
    }
}

bool TweenSystem::isTweening(const GameObject& object) const {
    for (const TweenRecord& r : records_) {
        if (r.active && r.object.get() == &object) return true;
    }
    return false;
}

bool TweenSystem::growingIn(const GameObject& object) const {
    constexpr float kGrownIn = 0.5f;
    const glm::vec3 now = object.transform().localScale();
    for (const TweenRecord& r : records_) {
        if (!r.active || r.kind != TweenKind::Scale || r.object.get() != &object) continue;
        std::array<bool, 3> named{};
        glm::vec3 target(0.0f);
        TweenRecord::axesOf(r.args, named, target);
        // A "from" tween has put the object at the args' value and goes back to its own.
        if (r.from) target = r.end;
        // Depth is ignored. With a target of 1, a present scale of 0.3 is below 0.5 and counts as
        // growing in, while 0.6 does not.
        for (int axis = 0; axis < 2; ++axis) {
            if (named[axis] && std::abs(now[axis]) < kGrownIn * std::abs(target[axis])) return true;
        }
    }
    return false;
}

std::size_t TweenSystem::activeCount() const {
    std::size_t n = 0;
    for (const TweenRecord& r : records_) n += r.active ? 1 : 0;
    return n;
}

void TweenSystem::objectDestroyed(GameObject& object) {
    stopAll(object);
}

void TweenSystem::afterUpdate() {
    ++walk_;
    walking_ = true;
    // By index: handlers may start tweens, which can grow the pool under us.
    for (std::size_t i = 0; i < records_.size(); ++i) step(i);
    walking_ = false;
}

void TweenSystem::resolveConflicts(std::size_t index) {
    TweenRecord& mine = records_[index];
    for (std::size_t i = 0; i < records_.size(); ++i) {
        TweenRecord& other = records_[i];
        // Waiting tweens are left alone; they settle their own conflicts when their delay ends.
        if (i == index || !other.active || other.waiting || other.kind != mine.kind ||
            other.object.get() != mine.object.get()) {
            continue;
        }
        if (other.from == mine.from && other.args == mine.args) {
            mine.active = false;
            return;
        }
        other.active = false;
    }
}

void TweenSystem::step(std::size_t index) {
    TweenRecord& r = records_[index];
    if (!r.active || r.bornWalk == walk_) return;
    GameObject* obj = r.object.get();
    if (!obj || obj->isDestroyed()) {
        r.active = false;
        return;
    }
    if (!obj->activeInHierarchy()) return;

    const GameTime& t = engine_.time();
    r.clock += r.args.ignoreTimeScale ? t.unscaledDeltaTime : t.deltaTime;
    if (r.waiting) {
        if (r.clock + kArrivalSlack < r.args.delay) return;
        // Time beyond the delay counts towards the motion: with a delay of 0.5 and a clock of
        // 0.51, the tween begins at 0.01. The max covers a clock that the slack let through just
        // short of the delay.
        r.clock = std::max(0.0, r.clock - r.args.delay);
        r.waiting = false;
        r.begin();
        resolveConflicts(index);
        if (!r.active) return;
    }

    const double length = r.args.time;
    // A time of 0 fails this test at once, so the division below never sees it; start turns
    // looping off for such a tween, which keeps it out of the cycle arithmetic too.
    if (r.clock + kArrivalSlack < length) {
        const auto v = static_cast<float>(r.clock / length);
        r.apply(r.reverse ? 1.0f - v : v);
        return;
    }
    if (r.args.loopType == LoopType::None) {
        r.apply(1.0f);
        complete(index, true);
        return;
    }
    // Carry what is left past the end into the next cycle; a ping-pong turns once per cycle.
    const double cycles = std::floor((r.clock + kArrivalSlack) / length);
    // With a length of 1 and a clock of 2.3, two cycles have passed and 0.3 is left. An even count
    // leaves a ping-pong's direction as it was; an odd one flips it.
    r.clock = std::max(0.0, r.clock - cycles * length);
    if (r.args.loopType == LoopType::PingPong && std::fmod(cycles, 2.0) != 0.0) {
        r.reverse = !r.reverse;
    }
    const auto v = static_cast<float>(r.clock / length);
    r.apply(r.reverse ? 1.0f - v : v);
    // Has to stay last: the handler may grow the pool and leave `r` dangling.
    complete(index, false);
}

void TweenSystem::complete(std::size_t index, bool last) {
    TweenRecord& r = records_[index];
    if (last) r.active = false;  // over before its handler runs: isTweening reads false there
    if (r.args.onComplete.empty()) return;
    GameObject* target = r.completeTarget.get();
    if (!target || target->isDestroyed()) {
        engine_.log().write("Tween completion \"" + r.args.onComplete +
                            "\" skipped: its target object is gone");
        return;
    }
    // After a last run the slot is already free, so a handler that starts a tween can be given
    // this same record and overwrite its args; the call therefore works on copies.
    callName_ = r.args.onComplete;
    callArg_ = r.args.onCompleteParams;
    target->sendMessage(callName_, callArg_);
}

}  // namespace lr
