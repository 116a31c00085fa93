// The handle of one delayed call: the call is cancelled when its handle is cancelled, reset, assigned over or
// destroyed, and with the component it belongs to. Scaled-time calls stop while the time scale is 0;
// real-time calls do not.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

enum class CallClock { Scaled, Real };

namespace detail {
// Shared by the scheduler's record of a call and its handle.
struct DelayedCallState {
    bool cancelled = false;
    bool done = false;  // a call made once has run
};
}  // namespace detail

class [[nodiscard]] DelayedCall {
public:
    DelayedCall() = default;
    explicit DelayedCall(std::shared_ptr<detail::DelayedCallState> state) : state_(std::move(state)) {}
    DelayedCall(DelayedCall&& other) noexcept = default;
    DelayedCall& operator=(DelayedCall&& other) noexcept {
        if (this != &other) {
            Cancel();
            state_ = std::move(other.state_);
        }
        return *this;
    }
    // A copied component (a template's copy) has scheduled nothing yet: a copy is an empty handle.
    DelayedCall(const DelayedCall&) {}
    DelayedCall& operator=(const DelayedCall&) = delete;
    ~DelayedCall() { Cancel(); }

    void Cancel() {
        if (state_) state_->cancelled = true;
        state_.reset();
    }
    // Waiting to run (a repeating call stays pending until cancelled).
    bool pending() const { return state_ && !state_->cancelled && !state_->done; }

private:
    std::shared_ptr<detail::DelayedCallState> state_;
};

// Several calls of one owner that are cancelled together (a character's leg of behaviour ending cancels what
// that leg had scheduled). Calls that have run are dropped as new ones are added.
class DelayedCalls {
public:
    DelayedCalls() = default;
    DelayedCalls(const DelayedCalls&) {}  // a copy starts with none
    DelayedCalls& operator=(const DelayedCalls&) = delete;
    DelayedCalls(DelayedCalls&&) noexcept = default;
    DelayedCalls& operator=(DelayedCalls&&) noexcept = default;
    void Add(DelayedCall call) {
        std::erase_if(calls_, [](const DelayedCall& c) { return !c.pending(); });
        calls_.push_back(std::move(call));
    }
    void CancelAll() { calls_.clear(); }
    bool AnyPending() const {
        for (auto& c : calls_)
            if (c.pending()) return true;
        return false;
    }

private:
    std::vector<DelayedCall> calls_;
};

}  // namespace platform
