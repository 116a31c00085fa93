// The engine system that runs every tween once a tick, in the tween phase, on scaled or real time.
#pragma once

#include "platform/scene/Engine.h"
#include "platform/tween/TweenCore.h"

#include <memory>
#include <vector>

namespace platform {

class TweenSystem : public EngineSystem {
  public:
    explicit TweenSystem(Engine& engine) : engine_(engine) {}

    void OnPhase(Engine& engine, TickPhase phase) override;

    Engine& engine() const { return engine_; }
    // Takes a new top-level tween; it first moves in the next tween phase.
    void Add(std::shared_ptr<TweenCore> core);
    // Kills every tween that belongs to `target` (as target or link, in a sequence too); how many.
    int KillByTarget(const Lifetime& target, bool complete = false);
    void KillAll(bool complete = false);
    bool IsTweening(const Lifetime& target) const;
    // Top-level tweens still running.
    size_t ActiveCount() const;

    // What Kill and Restart on a handle do, so a tween's own callbacks can call them safely.
    static void Kill(TweenCore& core, bool complete);
    static void Restart(TweenCore& core);

  private:
    // One tick of one top-level tween by `delta` of its clock.
    static void Advance(TweenCore& core, Micros delta);
    static void Finish(TweenCore& core, bool complete);

    Engine& engine_;
    std::vector<std::shared_ptr<TweenCore>> tweens_;  // in creation order
};

}  // namespace platform
