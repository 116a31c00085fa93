// Runs the tweens: delays, clocks, completion, kills and restarts asked for from inside callbacks.
#include "platform/tween/TweenSystem.h"

#include <algorithm>

namespace platform {

// Holds the top-level tweens and moves each one once per tween phase. OnPhase picks the clock and
// calls Advance, which turns elapsed time into a position for TweenCore::MoveTo and then settles
// what the callbacks asked for. While a tween is busy, Kill and Restart only set flags, and
// Advance acts on them after MoveTo returns. Finished and nested tweens stay in the list until the
// end of the phase, so the queries filter them out.
void TweenSystem::Add(std::shared_ptr<TweenCore> core) {
    tweens_.push_back(std::move(core));
}

void TweenSystem::OnPhase(Engine& engine, TickPhase phase) {
    if (phase != TickPhase::Tweens) return;
    const Micros scaled = engine.clock().scaledDelta(), real = engine.clock().realDelta();
    // Tweens made by callbacks during this phase wait for the next tick.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenCore> core = tweens_[i];  // callbacks may drop every other reference
        if (!core->active || core->nested) continue;
        if (!core->Alive()) {
            core->active = false;
            continue;
        }
        Advance(*core, core->realTime ? real : scaled);
    }
    // Erasing waits until the loop is done, so indexes stay valid during it.
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& c) { return !c->active || c->nested; });
}

void TweenSystem::Advance(TweenCore& core, Micros delta) {
    // At time scale 0 a scaled tween is not touched, not even for its first move.
    if (delta <= 0) return;
    core.elapsed += delta;
    if (core.elapsed < core.delay) return;
    const Micros total = core.TotalSpan();
    // Time beyond the delay is kept: a delay of 300 and 350 elapsed start the tween at 50.
    const Micros target = std::min(core.elapsed - core.delay, total);
    core.busy = true;
    bool going = core.MoveTo(target);
    core.busy = false;
    // A kill is handled before a restart, so it wins when callbacks ask for both.
    if (core.killRequested) {
        // Must be cleared before Finish, or Stopped would refuse the jump to the end.
        core.killRequested = false;
        if (core.active && core.Alive()) Finish(core, core.completeOnKill);
        core.active = false;
        return;
    }
    // Returns before the completion check, so a tween restarted from its last onStepComplete plays
    // on.
    if (core.restartRequested) {
        core.restartRequested = false;
        if (core.active) Restart(core);
        return;
    }
    if (!core.active) return;
    if (!going || !core.Alive()) {
        core.active = false;  // an owner is gone: no callbacks
        return;
    }
    if (target >= total) {
        // Cleared before the callback, so Kill or Restart from onComplete does nothing.
        core.active = false;
        if (core.onComplete) core.onComplete();
    }
}

void TweenSystem::Finish(TweenCore& core, bool complete) {
    core.active = false;
    // MoveTo refuses an inactive tween, so it is switched on just for the jump.
    if (!complete) return;
    // The end of the whole tween, or of the current loop when it never ends.
    core.active = true;
    core.busy = true;
    // EndWithCurrentLoop must run first: it makes an endless tween finite, so TotalSpan then gives
    // the end of the current loop.
    bool going = core.EndWithCurrentLoop() || core.MoveTo(core.TotalSpan());
    core.busy = false;
    // A kill from inside the jump suppresses onComplete.
    bool killedAgain = core.killRequested || !core.active;
    core.killRequested = false;
    core.active = false;
    if (going && !killedAgain && core.onComplete) core.onComplete();
}

void TweenSystem::Kill(TweenCore& core, bool complete) {
    if (core.nested || !core.active) return;
    if (core.busy) {
        core.killRequested = true;
        // Once one caller asks for completion, a later plain kill does not cancel it.
        core.completeOnKill = core.completeOnKill || complete;
        return;
    }
    if (!core.Alive()) {
        core.active = false;
        return;
    }
    Finish(core, complete);
}

void TweenSystem::Restart(TweenCore& core) {
    if (core.nested || !core.active) return;
    if (core.busy) {
        core.restartRequested = true;
        return;
    }
    core.busy = true;
    core.Rewind();
    core.busy = false;
    // The delay counts within elapsed, so it is waited out again.
    core.elapsed = 0;
}

int TweenSystem::KillByTarget(const Lifetime& target, bool complete) {
    int killed = 0;
    const LifeToken* token = target.lifeToken().get();
    // Completion callbacks may add tweens: walk a snapshot.
    std::vector<std::shared_ptr<TweenCore>> snapshot = tweens_;
    // State is checked at each step because an earlier tween's callback may have ended this one.
    for (auto& core : snapshot)
        if (core->active && !core->nested && core->BelongsTo(token)) {
            Kill(*core, complete);
            ++killed;
        }
    return killed;
}

// Tweens added by completion callbacks are not in the snapshot and keep running.
void TweenSystem::KillAll(bool complete) {
    std::vector<std::shared_ptr<TweenCore>> snapshot = tweens_;
    for (auto& core : snapshot)
        if (core->active && !core->nested) Kill(*core, complete);
}

// Alive is checked too, since a tween whose owner is gone stays active until the next phase.
bool TweenSystem::IsTweening(const Lifetime& target) const {
    const LifeToken* token = target.lifeToken().get();
    for (auto& core : tweens_)
        if (core->active && !core->nested && core->Alive() && core->BelongsTo(token)) return true;
    return false;
}

size_t TweenSystem::ActiveCount() const {
    size_t n = 0;
    for (auto& core : tweens_)
        if (core->active && !core->nested && core->Alive()) ++n;
    return n;
}

}  // namespace platform
