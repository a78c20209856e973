#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace lr {

struct GameTime;

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { Nothing, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until };
    Kind kind = Kind::Nothing;
    double wakeAt = 0;            ///< for GameSeconds (game time) and RealSeconds (unscaled)
    std::uint64_t frame = 0;      ///< the frame in which it began waiting
    std::function<bool()> ready;  ///< for Until
};

/// A timed routine: a C++20 coroutine returning Routine and awaiting the waits below.
///
///     Routine Player::Blink() {
///         co_await WaitForSeconds{2};   // game seconds: frozen while the time scale is 0
///         co_await NextFrame{};         // resumes every frame, even at time scale 0
///     }
///     startRoutine("Blink", Blink());
///
/// The engine owns a started routine and resumes it on the main thread. A Routine that was
/// never started is destroyed unrun.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        const GameTime* clock = nullptr;

        /// The coroutine protocol: a routine is made suspended (the runner first resumes it), stops
        /// suspended at its end so its Routine destroys it, and an exception escaping it ends the
        /// program: routines must catch their own.
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    /// Empty, or owning the coroutine `h`; moves hand the coroutine over, and the destructor
    /// destroys a coroutine still owned, wherever it stands.
    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    /// Whether it owns a coroutine, whether that one has finished (an empty one counts as
    /// finished), the coroutine itself, and what it waits for now (valid routines only).
    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }
    RoutineWait& wait() { return handle_.promise().wait; }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
/// Readings of the clock for the waits below, out of line so this header needs no GameTime.
double gameTimeOf(const GameTime& t);
double unscaledTimeOf(const GameTime& t);
std::uint64_t frameOf(const GameTime& t);
}  // namespace detail

/// Waits this many seconds of game time (scaled; stands still while the time scale is 0).
struct WaitForSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto& p = h.promise();
        p.wait = {RoutineWait::Kind::GameSeconds,
                  detail::gameTimeOf(*p.clock) + seconds,
                  detail::frameOf(*p.clock),
                  {}};
    }
    void await_resume() const noexcept {}
};

/// Waits this many seconds of unscaled time: for panels over a frozen game.
struct WaitForSecondsRealtime {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto& p = h.promise();
        p.wait = {RoutineWait::Kind::RealSeconds,
                  detail::unscaledTimeOf(*p.clock) + seconds,
                  detail::frameOf(*p.clock),
                  {}};
    }
    void await_resume() const noexcept {}
};

/// Resumes in the next frame, after update().
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto& p = h.promise();
        p.wait = {RoutineWait::Kind::NextFrame, 0, detail::frameOf(*p.clock), {}};
    }
    void await_resume() const noexcept {}
};

/// Resumes at the end of this frame, after drawing and the interface pass.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto& p = h.promise();
        p.wait = {RoutineWait::Kind::EndOfFrame, 0, detail::frameOf(*p.clock), {}};
    }
    void await_resume() const noexcept {}
};

/// Resumes in the first frame (after update()) at which the condition holds; checked once a
/// frame. Used to await HTTP requests.
struct WaitUntil {
    std::function<bool()> ready;
    bool await_ready() const { return ready(); }
    void await_suspend(Routine::Handle h) const {
        auto& p = h.promise();
        p.wait = {RoutineWait::Kind::Until, 0, detail::frameOf(*p.clock), ready};
    }
    void await_resume() const noexcept {}
};

}  // namespace lr
