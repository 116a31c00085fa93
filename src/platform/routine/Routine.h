// Timed routines: C++20 coroutines that wait on game time, real time, frames, physics steps or conditions.
//
//   Routine LoadScene() {
//       co_await WaitSeconds(0.5f);   // scaled game time
//       ...
//   }
//   StartRoutine(LoadScene());
//
// A routine belongs to the component it is started on and never outlives it. The scheduler alone resumes
// routines, so a chain of routines never grows the stack.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

enum class WaitKind : uint8_t { None, ScaledTime, RealTime, Frame, PhysicsStep, Until, Routine };

struct RoutineState;

// What the routine asked for at its last suspension; the scheduler reads it after each resume.
struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;
    std::function<bool()> until;
    std::shared_ptr<RoutineState> other;  // the routine waited for
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine frame to the scheduler.
    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

private:
    std::coroutine_handle<promise_type> handle_;
};

// The scheduler's record of one routine, shared with handles so they can tell when it is over.
struct RoutineState {
    bool finished = false;
    uint32_t slot = 0;
    uint32_t generation = 0;
};

// Names one started routine; empty when the routine could not start. Reads as not running once it ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const { return state_ && !state_->finished; }
    explicit operator bool() const { return state_ != nullptr; }
    const std::shared_ptr<RoutineState>& state() const { return state_; }
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) { return a.state_ == b.state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

namespace detail {
struct WaitAwaitable {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Seconds of scaled game time (stops while the time scale is 0).
inline detail::WaitAwaitable WaitSeconds(double seconds) { return {{WaitKind::ScaledTime, seconds, {}, {}}}; }
// Seconds of real time (runs on at time scale 0).
inline detail::WaitAwaitable WaitRealSeconds(double seconds) { return {{WaitKind::RealTime, seconds, {}, {}}}; }
// Exactly one tick.
inline detail::WaitAwaitable NextFrame() { return {{WaitKind::Frame, 0.0, {}, {}}}; }
// Until just after the next physics step.
inline detail::WaitAwaitable NextPhysicsStep() { return {{WaitKind::PhysicsStep, 0.0, {}, {}}}; }
// Checked once a tick, in the routines' phase; resumes on the first tick it holds.
inline detail::WaitAwaitable WaitUntil(std::function<bool()> condition) {
    return {{WaitKind::Until, 0.0, std::move(condition), {}}};
}
// Until another routine ends (at once if it already has).
inline detail::WaitAwaitable WaitFor(const RoutineHandle& other) {
    return {{WaitKind::Routine, 0.0, {}, other.state()}};
}

}  // namespace platform
