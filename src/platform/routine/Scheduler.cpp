// Runs routines and delayed calls: what is due in a tick resumes in the order it began waiting.
#include "platform/routine/Scheduler.h"

#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Services.h"

#include <algorithm>

namespace platform {

// Keeps each started routine in a slot of entries_ and each delayed call in calls_; the wait lists
// and heaps hold only small tickets naming them. Start runs a routine to its first suspension,
// Park files it under what it waits for, and ResumeDue or ResumeAfterPhysicsStep resumes and parks
// it again until Finish frees the slot. Tickets are not hunted down when a routine stops or a call
// is cancelled: generation and waitSeq, or a failed lookup of the call's id, expose stale ones
// when they come up.
Scheduler::~Scheduler() { Clear(); }

void Scheduler::Clear() {
    for (uint32_t slot = 0; slot < entries_.size(); ++slot)
        if (entries_[slot].frame) Finish(slot);
    // Handles may outlive the scheduler's records. Marking the shared state makes them read as no
    // longer pending.
    for (auto& [id, c] : calls_) c.state->cancelled = true;
    calls_.clear();
    scaledCalls_ = {};
    realCalls_ = {};
}

// True only for the very routine the ticket was written for: slots are reused, so the generation
// has to match too. The frame test comes first because a free slot has no state.
bool Scheduler::Valid(uint32_t slot, uint32_t generation) const {
    return slot < entries_.size() && entries_[slot].frame && entries_[slot].state->generation == generation;
}

RoutineHandle Scheduler::Start(Component* host, Routine routine) {
    // From here the frame belongs to the scheduler, so the refusal below has to destroy it by
    // hand.
    auto frame = routine.Release();
    if (!frame) return {};
    if (host && !host->gameObject().activeInHierarchy()) {
        host->engine().log().Warning("a routine cannot start on inactive object \"" + host->gameObject().name +
                                     "\"");
        frame.destroy();
        return {};
    }
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    // Shared by all schedulers and raised before use, so a handle from one scheduler does not
    // match a slot of another, and 0 is left to mean ended.
    static uint32_t generations = 0;
    Entry& e = entries_[slot];
    e.frame = frame;
    e.host = host;
    e.hostToken = host ? host->lifeToken() : nullptr;
    e.state = std::make_shared<RoutineState>();
    e.state->slot = slot;
    e.state->generation = ++generations;
    e.running = false;
    e.stopRequested = false;
    ++live_;
    if (host) byHost_[host].push_back(slot);
    RoutineHandle handle(e.state);
    // The routine runs at once, inside Start, up to its first wait. It may start others and grow
    // entries_, so the reference e must not be used afterwards.
    Resume(slot);
    // The routine may have been stopped while it ran and its slot given to another one. Comparing
    // the state avoids parking that stranger.
    if (entries_[slot].frame && entries_[slot].state == handle.state()) Park(slot);
    return handle;
}

void Scheduler::Resume(uint32_t slot) {
    auto frame = entries_[slot].frame;
    auto state = entries_[slot].state;
    // While this is set, Finish only notes the request, because a coroutine frame must not be
    // destroyed while its code is executing. The stop is carried out once resume returns.
    entries_[slot].running = true;
    frame.resume();
    // The vector may have grown during the resume: index again.
    Entry& e = entries_[slot];
    e.running = false;
    if (e.stopRequested) Finish(slot);
}

void Scheduler::Park(uint32_t slot) {
    Entry& e = entries_[slot];
    if (e.frame.done()) {
        Finish(slot);
        return;
    }
    RoutineWait& w = e.frame.promise().wait;
    // A new number for each wait makes tickets of earlier waits stale, even though slot and
    // generation still fit.
    e.waitSeq = ++seq_;
    uint64_t frame = clock_.frameCount();
    Waiter waiter{e.waitSeq, slot, e.state->generation, frame};
    switch (w.kind) {
        case WaitKind::ScaledTime:
            scaledWaits_.push(
                {clock_.scaledNow() + SecondsToMicros(w.seconds), e.waitSeq, slot, e.state->generation, frame});
            break;
        case WaitKind::RealTime:
            realWaits_.push(
                {clock_.realNow() + SecondsToMicros(w.seconds), e.waitSeq, slot, e.state->generation, frame});
            break;
        case WaitKind::PhysicsStep: physicsWaits_.push_back(waiter); break;
        case WaitKind::Until: untilWaits_.push_back(waiter); break;
        case WaitKind::Routine: routineWaits_.push_back(waiter); break;
        case WaitKind::Frame:
        // A routine suspended without a stated wait goes on at the next tick.
        case WaitKind::None: frameWaits_.push_back(waiter); break;
    }
}

void Scheduler::Finish(uint32_t slot) {
    Entry& e = entries_[slot];
    if (!e.frame) return;
    if (e.running) {
        e.stopRequested = true;
        return;
    }
    // Everything is taken out of the record before the frame is destroyed. The locals' destructors
    // may start or stop routines, and then find this slot free and consistent.
    auto frame = std::exchange(e.frame, {});
    e.state->finished = true;
    e.state->generation = 0;
    if (e.host) {
        auto it = byHost_.find(e.host);
        if (it != byHost_.end()) {
            auto& list = it->second;
            list.erase(std::remove(list.begin(), list.end(), slot), list.end());
            if (list.empty()) byHost_.erase(it);
        }
    }
    e.host = nullptr;
    e.hostToken.reset();
    e.state.reset();
    freeSlots_.push_back(slot);
    --live_;
    frame.destroy();  // locals' destructors run last, when the record is already gone
}

void Scheduler::Stop(const RoutineHandle& routine) {
    auto& s = routine.state();
    if (!s || s->finished) return;
    if (Valid(s->slot, s->generation)) Finish(s->slot);
}

void Scheduler::StopAllOf(const Component* host) {
    auto it = byHost_.find(host);
    if (it == byHost_.end()) return;
    // A copy, because Finish removes slots from this list and drops the map entry with the last
    // one.
    std::vector<uint32_t> slots = it->second;
    for (uint32_t slot : slots) Finish(slot);
}

void Scheduler::ResumeAfterPhysicsStep() {
    std::vector<Waiter> due;
    // Swapped out first: a routine that waits for a physics step again goes into the emptied list
    // and resumes after the next step, not in this loop.
    due.swap(physicsWaits_);
    for (auto& w : due)
        if (Valid(w.slot, w.generation) && entries_[w.slot].waitSeq == w.seq) {
            Resume(w.slot);
            if (Valid(w.slot, w.generation)) Park(w.slot);
        }
}

// Collects what is due into one list, resumes it in rounds, then runs the delayed calls. Both
// times are read once, so everything in the pass is judged by the same moment.
void Scheduler::ResumeDue() {
    Micros now = clock_.scaledNow();
    Micros realNow = clock_.realNow();
    uint64_t frame = clock_.frameCount();
    // A wait begun in this very tick (from Start or Update) is never over before the next one.
    std::vector<Waiter> due, notYet;
    for (auto& w : frameWaits_) (w.parkedFrame < frame ? due : notYet).push_back(w);
    frameWaits_.swap(notYet);
    auto takeTimed = [&](TimedHeap& heap, Micros until) {
        // Due waits parked in this same tick are set aside and pushed back after the loop. Put
        // back at once, they would be on top again and the loop would not end.
        std::vector<Timed> again;
        while (!heap.empty() && heap.top().due <= until) {
            Timed t = heap.top();
            heap.pop();
            if (t.parkedFrame < frame) {
                due.push_back({t.seq, t.slot, t.generation, t.parkedFrame});
            } else {
                again.push_back(t);
            }
        }
        for (auto& t : again) heap.push(t);
    };
    takeTimed(scaledWaits_, now);
    takeTimed(realWaits_, realNow);
    {
        std::vector<Waiter> keep;
        for (auto& w : untilWaits_) {
            if (!Valid(w.slot, w.generation) || entries_[w.slot].waitSeq != w.seq) continue;
            auto& cond = entries_[w.slot].frame.promise().wait.until;
            // A condition is not called in the tick its wait began. An empty one counts as true.
            if (w.parkedFrame < frame && (!cond || cond())) {
                due.push_back(w);
            } else {
                keep.push_back(w);
            }
        }
        untilWaits_.swap(keep);
    }
    auto takeFinishedRoutineWaits = [this](std::vector<Waiter>& into) {
        std::vector<Waiter> keep;
        for (auto& w : routineWaits_) {
            if (!Valid(w.slot, w.generation) || entries_[w.slot].waitSeq != w.seq) continue;
            auto& other = entries_[w.slot].frame.promise().wait.other;
            // An empty handle counts as ended. There is no check of the tick here, so such a wait
            // can be over in the tick it began.
            if (!other || other->finished) {
                into.push_back(w);
            } else {
                keep.push_back(w);
            }
        }
        routineWaits_.swap(keep);
    };
    takeFinishedRoutineWaits(due);

    // A routine waiting on another that ends in this pass goes on in the same pass, after it.
    for (int round = 0; round < 8 && !due.empty(); ++round) {
        // The lists were gathered by kind of wait; sorting by number restores the order in which
        // the waits began.
        std::sort(due.begin(), due.end(), [](const Waiter& a, const Waiter& b) { return a.seq < b.seq; });
        for (auto& w : due) {
            // Checked again here, as a routine resumed earlier in this round may have stopped this
            // one.
            if (!Valid(w.slot, w.generation) || entries_[w.slot].waitSeq != w.seq) continue;
            Entry& e = entries_[w.slot];
            if (e.hostToken && !e.hostToken->alive) {
                Finish(w.slot);
                continue;
            }
            Resume(w.slot);
            if (Valid(w.slot, w.generation)) Park(w.slot);
        }
        due.clear();
        takeFinishedRoutineWaits(due);
    }
    // Their tickets were already taken out of routineWaits_; without this they would never resume.
    for (auto& w : due) routineWaits_.push_back(w);

    RunDueCalls(scaledCalls_, now);
    RunDueCalls(realCalls_, realNow);
}

std::shared_ptr<detail::DelayedCallState> Scheduler::Enqueue(Component* host, std::function<void()> call,
                                                             double seconds, double repeatSeconds, CallClock clock,
                                                             bool handled) {
    uint64_t id = nextCallId_++;
    // Zero or less means the call is made once. A positive interval too short for a microsecond
    // becomes 1, since 0 would turn it into a single call.
    Micros repeat = repeatSeconds > 0 ? std::max<Micros>(1, SecondsToMicros(repeatSeconds)) : 0;
    auto state = std::make_shared<detail::DelayedCallState>();
    calls_[id] = {host, host ? host->lifeToken() : nullptr, std::move(call), repeat, state, handled};
    bool real = clock == CallClock::Real;
    Micros now = real ? clock_.realNow() : clock_.scaledNow();
    (real ? realCalls_ : scaledCalls_).push({now + SecondsToMicros(std::max(0.0, seconds)), ++seq_, id});
    return state;
}

DelayedCall Scheduler::Schedule(Component* host, std::function<void()> call, double seconds, double repeatSeconds,
                               CallClock clock) {
    return DelayedCall(Enqueue(host, std::move(call), seconds, repeatSeconds, clock, true));
}

void Scheduler::Call(Component* host, std::function<void()> call, double seconds, double repeatSeconds,
                     CallClock clock) {
    Enqueue(host, std::move(call), seconds, repeatSeconds, clock, false);
}

// Runs each due call at most once per pass. A repeating call that fell behind catches up by one
// run per tick: due at 100 ms, every 10 ms, with the time at 135, it runs now and is next due at
// 110, so it runs again next tick.
void Scheduler::RunDueCalls(CallHeap& heap, Micros now) {
    // Calls made by these calls wait for a later tick even when already due.
    uint64_t lastSeq = seq_;
    std::vector<DueCall> later;
    while (!heap.empty() && heap.top().due <= now) {
        DueCall d = heap.top();
        heap.pop();
        if (d.seq > lastSeq) {
            later.push_back(d);
            continue;
        }
        auto it = calls_.find(d.id);
        // The call was cancelled through its host or cleared; only its ticket was left in the
        // heap.
        if (it == calls_.end()) continue;
        if ((it->second.hostToken && !it->second.hostToken->alive) || it->second.state->cancelled) {
            it->second.state->cancelled = true;
            calls_.erase(it);
            continue;
        }
        // A copy, because the record is erased below for a single call, and a repeating call may
        // cancel itself and erase it while running.
        std::function<void()> fn = it->second.call;
        if (it->second.repeat > 0) {
            // Counted from the time it was due, not from now, so late ticks do not make the rhythm
            // drift.
            heap.push({d.due + it->second.repeat, ++seq_, d.id});
        } else {
            // Set before the call runs, so its handle already reads as not pending inside it.
            it->second.state->done = true;
            calls_.erase(it);
        }
        fn();
    }
    for (auto& d : later) heap.push(d);
}

void Scheduler::CancelCalls(const Component* host) { CancelCallsOf(host, true); }
void Scheduler::CancelUnhandledCalls(const Component* host) { CancelCallsOf(host, false); }

// Erases the records and leaves the heap tickets to be skipped by RunDueCalls. With handledToo
// false, calls made through Schedule stay, as their handles control them.
void Scheduler::CancelCallsOf(const Component* host, bool handledToo) {
    for (auto it = calls_.begin(); it != calls_.end();) {
        if (it->second.host == host && (handledToo || !it->second.handled)) {
            it->second.state->cancelled = true;
            it = calls_.erase(it);
        } else {
            ++it;
        }
    }
}

bool Scheduler::HasCalls(const Component* host) const {
    // A call cancelled through its handle keeps its record until it comes due, hence the test of
    // the flag.
    for (auto& [id, c] : calls_)
        if (c.host == host && !c.state->cancelled) return true;
    return false;
}

}  // namespace platform
