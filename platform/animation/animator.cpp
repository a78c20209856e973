/*
 * Keeps named integer, flag and trigger parameters and turns them each frame into the pose a
 * PosePlayer moves towards. setPoses() checks a pose set, declares missing parameters and builds
 * the player; callers then set parameters, and lateUpdate() has pickPose() read them, passes the
 * result to the player as its target and steps it. A raised trigger overrides the selector integer
 * for its hold time. The player is bound once there is both a pose set and an awake component, in
 * either order.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/game_time.h"

namespace lr {
namespace {

const char* typeText(Animator::ParameterType t) {
    switch (t) {
        case Animator::ParameterType::Integer:
            return "an integer";
        case Animator::ParameterType::Bool:
            return "a flag";
        case Animator::ParameterType::Trigger:
            return "a trigger";
    }
    return "?";
}

}  // namespace

// Zero is accepted and freezes the animation in lateUpdate(); negative, infinite and NaN values
// leave the old speed in force.
void Animator::setSpeed(float speed) {
    if (!std::isfinite(speed) || speed < 0) {
        log().write("Animator on " + gameObject().name() + ": speed " + std::to_string(speed) +
                    " refused; keeping " + std::to_string(speed_));
        return;
    }
    speed_ = speed;
}

// The first declaration wins: addInteger("n", 5) after addInteger("n", 2) leaves the value as it
// is. This also keeps names unique, so indexOf() can stop at the first match.
void Animator::declare(std::string name, ParameterType type, int integer, bool flag) {
    for (const Parameter& p : parameters_) {
        if (p.name != name) continue;
        if (p.type != type) {
            complain(name, std::string("is already declared as ") + typeText(p.type));
        }
        return;
    }
    parameters_.push_back(Parameter{std::move(name), type, integer, flag});
}

void Animator::addInteger(std::string name, int initial) {
    declare(std::move(name), ParameterType::Integer, initial, false);
}
void Animator::addBool(std::string name, bool initial) {
    declare(std::move(name), ParameterType::Bool, 0, initial);
}
void Animator::addTrigger(std::string name) {
    declare(std::move(name), ParameterType::Trigger, 0, false);
}

// Silent, unlike indexOf(), so setPoses() can probe for a name without causing a log line.
bool Animator::hasParameter(std::string_view name) const {
    return std::any_of(parameters_.begin(), parameters_.end(),
                       [&](const Parameter& p) { return p.name == name; });
}

// A wrong name used every frame would flood the log, so each pair of name and reason is written
// once and remembered.
void Animator::complain(std::string_view name, const std::string& why) const {
    const std::string key = std::string(name) + "|" + why;
    if (std::find(complainedAbout_.begin(), complainedAbout_.end(), key) !=
        complainedAbout_.end()) {
        return;
    }
    complainedAbout_.push_back(key);
    log().write("Animator on " + gameObject().name() + ": parameter \"" + std::string(name) +
                "\" " + why);
}

// On kMissing the setters do nothing and the getters return 0 or false, so a misspelt name costs a
// log line, not an out-of-range access.
std::size_t Animator::indexOf(std::string_view name, ParameterType type) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name != name) continue;
        if (parameters_[i].type == type) return i;
        complain(name,
                 std::string("is ") + typeText(parameters_[i].type) + ", not " + typeText(type));
        return kMissing;
    }
    complain(name, std::string("does not exist; declare it as ") + typeText(type) +
                       " (addInteger/addBool/addTrigger)");
    return kMissing;
}

void Animator::setInteger(std::string_view name, int value) {
    if (const auto i = indexOf(name, ParameterType::Integer); i != kMissing) {
        parameters_[i].integer = value;
    }
}

int Animator::getInteger(std::string_view name) const {
    const auto i = indexOf(name, ParameterType::Integer);
    return i == kMissing ? 0 : parameters_[i].integer;
}

void Animator::setBool(std::string_view name, bool value) {
    if (const auto i = indexOf(name, ParameterType::Bool); i != kMissing) {
        parameters_[i].flag = value;
    }
}

bool Animator::getBool(std::string_view name) const {
    const auto i = indexOf(name, ParameterType::Bool);
    return i != kMissing && parameters_[i].flag;
}

void Animator::setTrigger(std::string_view name) {
    if (const auto i = indexOf(name, ParameterType::Trigger); i != kMissing) {
        parameters_[i].flag = true;
    }
}

void Animator::resetTrigger(std::string_view name) {
    if (const auto i = indexOf(name, ParameterType::Trigger); i != kMissing) {
        parameters_[i].flag = false;
    }
}

bool Animator::isTriggerSet(std::string_view name) const {
    const auto i = indexOf(name, ParameterType::Trigger);
    return i != kMissing && parameters_[i].flag;
}

// A trigger is a single flag: raised twice before it is consumed, it still counts once.
bool Animator::consumeTrigger(std::string_view name) {
    const auto i = indexOf(name, ParameterType::Trigger);
    if (i == kMissing || !parameters_[i].flag) return false;
    parameters_[i].flag = false;
    return true;
}

void Animator::setPoses(PoseSetDef def) {
    // An empty name passes, because a choice may have no cyclePose and a set no fallback.
    auto known = [&def](const std::string& pose) {
        return pose.empty() || std::any_of(def.poses.begin(), def.poses.end(),
                                           [&](const Pose& p) { return p.name == pose; });
    };
    auto drop = [this](const std::string& what) {
        log().write("Animator on " + gameObject().name() + ": " + what +
                    " names no pose of the set; dropped");
    };
    std::erase_if(def.choices, [&](const PoseChoice& c) {
        if (known(c.pose) && known(c.cyclePose)) return false;
        drop("the choice for " + def.selector + " = " + std::to_string(c.value));
        return true;
    });
    std::erase_if(def.triggers, [&](const TriggerPose& t) {
        if (known(t.pose)) return false;
        drop("the pose for trigger \"" + t.trigger + "\"");
        return true;
    });
    if (!known(def.fallbackPose)) {
        drop("the fallback pose \"" + def.fallbackPose + "\"");
        def.fallbackPose.clear();
    }
    // Declared before pickPose() below reads them. A selector created here starts at 0, so a
    // choice for value 0 applies from the start.
    if (!hasParameter(def.selector)) addInteger(def.selector);
    for (const TriggerPose& t : def.triggers) {
        if (!hasParameter(t.trigger)) addTrigger(t.trigger);
    }
    // choice_ points into the choices of the set being replaced, so it is cleared before the old
    // player goes.
    choice_ = nullptr;
    triggerLeft_ = 0;
    player_ = std::make_unique<PosePlayer>(std::move(def), gameObject().name());
    // The zero blend time starts the set directly in its first pose. A matching trigger raised
    // earlier is consumed here.
    player_->setTarget(pickPose(0.0f), 0.0f);
    if (awake_) player_->bind(transform(), log());
}

void Animator::awake() {
    awake_ = true;
    if (player_) player_->bind(transform(), log());
}

// The reference belongs to the current player, which setPoses() replaces; copy the name to keep it
// longer.
const std::string& Animator::currentPose() const {
    static const std::string kNone;
    return player_ ? player_->target() : kNone;
}

std::string Animator::pickPose(float seconds) {
    const PoseSetDef& def = player_->def();
    // The loop does not stop at the first hit: all raised triggers of the set are consumed, and
    // the last one listed decides the pose and hold time.
    for (const TriggerPose& t : def.triggers) {
        if (consumeTrigger(t.trigger)) {
            triggerPose_ = t.pose;
            triggerLeft_ = t.holdSeconds;
        }
    }
    // Time comes off in the same call that starts the hold: 0.25 s in steps of 0.1 leaves 0.15,
    // 0.05, then -0.05, so the pose is returned three times. The cycle clock stands still
    // meanwhile.
    if (triggerLeft_ > 0) {
        triggerLeft_ -= seconds;
        return triggerPose_;
    }
    const int value = getInteger(def.selector);
    const PoseChoice* choice = nullptr;
    for (const PoseChoice& c : def.choices) {
        if (c.value == value) {
            choice = &c;
            break;
        }
    }
    // Only a different choice restarts the cycle; setting the selector to the same value again
    // leaves its clock running.
    if (choice != choice_) {
        choice_ = choice;
        cycleClock_ = 0;
    }
    if (!choice) return def.fallbackPose;
    if (choice->cyclePose.empty() || choice->cycleSeconds <= 0) return choice->pose;
    // With cycleSeconds 0.8 and the clock at 0.7, a step of 0.2 wraps to 0.1, in the first half,
    // giving pose; a clock of 0.5 gives cyclePose. The remainder also copes with a step longer
    // than the period.
    cycleClock_ = std::fmod(cycleClock_ + seconds, choice->cycleSeconds);
    return cycleClock_ < choice->cycleSeconds * 0.5f ? choice->pose : choice->cyclePose;
}

void Animator::lateUpdate() {
    if (!player_) return;
    const float seconds = time().deltaTime * speed_;
    if (seconds <= 0) return;  // frozen: the pose, its blend and any waiting trigger hold
    const std::string pose = pickPose(seconds);
    // A cycle swings between its two poses over each half period; any other change of pose
    // takes the set's blend time.
    const std::string& before = player_->target();
    // Judged by the old target, so entering a cycle from another pose uses the set's blend time.
    // Inside a cycle of 0.8 s each swing blends over 0.4 s, the time until the next swap.
    const bool withinCycle = choice_ && !choice_->cyclePose.empty() && choice_->cycleSeconds > 0 &&
                             triggerLeft_ <= 0 &&
                             (before == choice_->pose || before == choice_->cyclePose);
    player_->setTarget(pose, withinCycle ? choice_->cycleSeconds * 0.5f : -1.0f);
    player_->step(seconds);
}

}  // namespace lr
