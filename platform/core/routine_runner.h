#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/routine.h"
#include "platform/core/tracked.h"

namespace lr {

class Component;
struct GameTime;

/// Owns the running routines and resumes them at their points in the frame.
class RoutineRunner {
public:
    /// Routines wait on `clock`, which must outlive the runner (the engine's).
    explicit RoutineRunner(const GameTime& clock) : clock_(&clock) {}

    /// Runs `routine` at once up to its first wait, then keeps it under `name` for `owner`;
    /// an empty routine does nothing. It ends when it returns, is stopped or its owner dies.
    void start(Component& owner, std::string_view name, Routine routine);
    /// Stops every routine of that name on the owner (a routine may stop itself).
    void stop(const Component& owner, std::string_view name);
    /// Stops every routine of the owner.
    void stopAll(const Component& owner);
    /// Whether the owner has a routine of that name still waiting.
    bool isRunning(const Component& owner, std::string_view name) const;

    /// After update(): routines waiting for time, the next frame or a condition.
    void resumeAfterUpdate();
    /// After drawing: routines waiting for the end of the frame.
    void resumeEndOfFrame();
    /// Drops every routine without resuming it (the engine's teardown).
    void clear();
    /// Routines kept, stopped ones not yet swept included.
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Ref<Component> owner;
        std::string name;
        Routine routine;
        bool stopped = false;
    };

    bool isReady(RoutineWait& wait, bool endOfFrame) const;
    void resumeWhere(bool endOfFrame);
    void compact();

    const GameTime* clock_;
    std::vector<Entry> entries_;
    int walking_ = 0;
};

}  // namespace lr
