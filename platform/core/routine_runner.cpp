/*
 * Runs coroutines in step with the frame: start() resumes a routine up to its first wait, and
 * later passes ask isReady() whether that wait is over before resuming it again. Entries sit in
 * one vector that a running routine may itself change, so stopping only sets a flag, and walking_
 * counts the nested resumes under way. Finished, stopped and ownerless entries are erased by
 * compact() once that count is back at zero.
 */
#include "platform/core/routine_runner.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/game_time.h"

namespace lr {

namespace detail {
double gameTimeOf(const GameTime& t) {
    return t.time;
}
double unscaledTimeOf(const GameTime& t) {
    return t.unscaledTime;
}
std::uint64_t frameOf(const GameTime& t) {
    return t.frameCount;
}
}  // namespace detail

void RoutineRunner::start(Component& owner, std::string_view name, Routine routine) {
    if (!routine.valid()) return;
    // The clock must be set before the first resume, because the timed waits read it as they
    // suspend.
    routine.handle().promise().clock = clock_;
    Routine::Handle handle = routine.handle();
    entries_.push_back({Ref<Component>(owner), std::string(name), std::move(routine)});
    // Like a plain call, the routine runs at once up to its first wait.
    ++walking_;
    handle.resume();
    --walking_;
    if (walking_ == 0) compact();
}

void RoutineRunner::stop(const Component& owner, std::string_view name) {
    for (Entry& e : entries_) {
        if (e.owner.get() == &owner && e.name == name) e.stopped = true;
    }
    // During a walk the erase is left to the walk's end, so a routine that stops itself is not
    // destroyed while it runs.
    if (walking_ == 0) compact();
}

void RoutineRunner::stopAll(const Component& owner) {
    for (Entry& e : entries_) {
        if (e.owner.get() == &owner) e.stopped = true;
    }
    if (walking_ == 0) compact();
}

bool RoutineRunner::isRunning(const Component& owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.stopped && e.owner.get() == &owner && e.name == name && !e.routine.done();
    });
}

bool RoutineRunner::isReady(RoutineWait& wait, bool endOfFrame) const {
    using Kind = RoutineWait::Kind;
    if (endOfFrame) return wait.kind == Kind::EndOfFrame;
    switch (wait.kind) {
        case Kind::GameSeconds:
            // The wake time is absolute, so game time that passes while the owner is inactive
            // still counts towards the wait.
            return clock_->time >= wait.wakeAt;
        case Kind::RealSeconds:
            return clock_->unscaledTime >= wait.wakeAt;
        case Kind::NextFrame:
            // A wait begun in frame 7 fails this test for the rest of frame 7 and passes in frame
            // 8.
            return clock_->frameCount > wait.frame;
        case Kind::Until:
            return wait.ready && wait.ready();
        case Kind::Nothing:
            return true;
        case Kind::EndOfFrame:
            return false;
    }
    return false;
}

void RoutineRunner::resumeWhere(bool endOfFrame) {
    ++walking_;
    // Routines started during the walk are appended and wait for the next pass.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.stopped || e.routine.done()) continue;
        Component* owner = e.owner.get();
        if (!owner || owner->gameObject().isDestroyed()) {
            e.stopped = true;
            continue;
        }
        // A routine belongs to its component's activity: an inactive owner pauses it.
        if (!owner->gameObject().activeInHierarchy()) continue;
        if (!isReady(e.routine.wait(), endOfFrame)) continue;
        // The handle is copied out because resuming may start another routine and reallocate
        // entries_, leaving e dangling.
        Routine::Handle h = e.routine.handle();
        h.resume();
    }
    --walking_;
    if (walking_ == 0) compact();
}

void RoutineRunner::resumeAfterUpdate() {
    resumeWhere(false);
}
void RoutineRunner::resumeEndOfFrame() {
    resumeWhere(true);
}

void RoutineRunner::compact() {
    std::erase_if(entries_,
                  [](const Entry& e) { return e.stopped || e.routine.done() || !e.owner; });
}

void RoutineRunner::clear() {
    entries_.clear();
}

}  // namespace lr
