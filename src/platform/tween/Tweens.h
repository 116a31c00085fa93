// Tween-wide operations for game code: kill or query every tween of a target.
#pragma once

#include "platform/scene/Handle.h"

#include <cstddef>

namespace platform {

class Transform;

class Tweens {
  public:
    // Kills every tween that belongs to `target` (as target or link, inside sequences too); with
    // `complete` each first jumps to its end and calls OnComplete. Returns how many.
    static int KillByTarget(const Lifetime& target, bool complete = false);
    // A transform's tweens belong to its object.
    static int KillByTarget(Transform& target, bool complete = false);
    static bool IsTweening(const Lifetime& target);
    static void KillAll(bool complete = false);
    static size_t ActiveCount();
};

}  // namespace platform
