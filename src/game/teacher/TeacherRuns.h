// Miss Krumb's runs after a ketchup, plunger or burger prank: each lap's animation event counts one, and the
// last hands her back to her chase or patrol. The animation handler forwards those named events here.
#pragma once

#include "core/GameLayer.h"

namespace tabby {

class AnimationHandler;

class TeacherRuns {
  public:
    static void EnablePlunger(AnimationHandler& handler);
    static void PlayPlungerRunAnimation(AnimationHandler& handler);
    static void PlayKetchupRunAnimation(AnimationHandler& handler);
    static void PlayRunGPAnimation(AnimationHandler& handler);
    static void PlayRunningAnimation(AnimationHandler& handler);
    static void GetRandomWayointtoRun(AnimationHandler& handler, bool isKetchup);

  private:
    // One lap of a ketchup or burger run; the last one ends the run.
    static void RunLap(AnimationHandler& handler, bool isKetchup);
    // What the end of every run does: the slap trigger off, her colours and sound back, her chase or
    // patrol on.
    static void HandBackAfterRun(AnimationHandler& handler);
};

}  // namespace tabby
