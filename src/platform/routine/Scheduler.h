// Runs routines and delayed calls in a stable order: what is due in a tick resumes in the order it
// began waiting. Routines and calls belong to a component (or to nobody) and die with it.
#pragma once

#include "platform/routine/DelayedCall.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"
#include "platform/time/Clock.h"

#include <functional>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class Component;

class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the routine at once up to its first wait. `host` may be null for an ownerless routine.
    RoutineHandle Start(Component* host, Routine routine);
    void Stop(const RoutineHandle& routine);
    void StopAllOf(const Component* host);
    size_t RunningCount() const { return live_; }
    // Ends every routine and call (engine teardown).
    void Clear();

    // Delayed calls. repeatSeconds <= 0 means once. A call belongs to `host` (or to nobody) and dies with it;
    // one scheduled with a handle is also cancelled by its handle.
    DelayedCall Schedule(Component* host, std::function<void()> call, double seconds, double repeatSeconds = 0.0,
                         CallClock clock = CallClock::Scaled);
    // The same without a handle: it runs unless its host is gone first or CancelCalls(host) drops it.
    void Call(Component* host, std::function<void()> call, double seconds, double repeatSeconds = 0.0,
              CallClock clock = CallClock::Scaled);
    // Every call of the host (it is going away), or only those made without a handle (CancelInvoke).
    void CancelCalls(const Component* host);
    void CancelUnhandledCalls(const Component* host);
    bool HasCalls(const Component* host) const;

    // Frame phases.
    void ResumeAfterPhysicsStep();
    void ResumeDue();  // time, frame, condition and routine waits, then due delayed calls

private:
    struct Entry {
        std::coroutine_handle<Routine::promise_type> frame;
        Component* host = nullptr;
        std::shared_ptr<LifeToken> hostToken;
        std::shared_ptr<RoutineState> state;
        uint64_t waitSeq = 0;  // order in which it began its current wait
        bool running = false;
        bool stopRequested = false;
    };
    struct Timed {
        Micros due;
        uint64_t seq;
        uint32_t slot, generation;
        uint64_t parkedFrame;
        bool operator>(const Timed& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    struct Waiter {
        uint64_t seq;
        uint32_t slot, generation;
        uint64_t parkedFrame;  // the tick it began waiting in: it resumes in a later one
    };
    struct DueCall {
        Micros due;
        uint64_t seq;
        uint64_t id;
        bool operator>(const DueCall& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    struct CallRecord {
        Component* host;
        std::shared_ptr<LifeToken> hostToken;
        std::function<void()> call;
        Micros repeat;
        std::shared_ptr<detail::DelayedCallState> state;
        bool handled;  // a handle was given out for it
    };
    using TimedHeap = std::priority_queue<Timed, std::vector<Timed>, std::greater<>>;
    using CallHeap = std::priority_queue<DueCall, std::vector<DueCall>, std::greater<>>;

    bool Valid(uint32_t slot, uint32_t generation) const;
    void Resume(uint32_t slot);
    void Park(uint32_t slot);  // files a routine under the wait it asked for, or ends it
    void Finish(uint32_t slot);
    void RunDueCalls(CallHeap& heap, Micros now);
    std::shared_ptr<detail::DelayedCallState> Enqueue(Component* host, std::function<void()> call, double seconds,
                                                      double repeatSeconds, CallClock clock, bool handled);
    void CancelCallsOf(const Component* host, bool handledToo);

    const Clock& clock_;
    std::vector<Entry> entries_;
    std::vector<uint32_t> freeSlots_;
    size_t live_ = 0;
    uint64_t seq_ = 0;
    TimedHeap scaledWaits_, realWaits_;
    std::vector<Waiter> frameWaits_, physicsWaits_, untilWaits_, routineWaits_;
    std::unordered_map<const Component*, std::vector<uint32_t>> byHost_;
    CallHeap scaledCalls_, realCalls_;
    std::unordered_map<uint64_t, CallRecord> calls_;
    uint64_t nextCallId_ = 1;
};

}  // namespace platform
