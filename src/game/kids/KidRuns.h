// A kid's runs after a prank (the blasts' panic runs, the ketchup and bee-hive runs, the scared run, the
// flail on the rocking horse): each call of a lap's animation event counts one lap, and the last lap ends the
// run and hands the kid back to its round. The kid's hit reaction forwards its lap events here.
#pragma once

#include "core/GameLayer.h"

namespace tabby {

class KidHitReaction;

class KidRuns {
  public:
    static void MicrowaveRunAnim(KidHitReaction& reaction);
    static void SandBlastRun(KidHitReaction& reaction);
    static void SodaBlastRun(KidHitReaction& reaction);
    static void KetchupRunAnim(KidHitReaction& reaction);
    static void BeeHiveRunAnim(KidHitReaction& reaction);
    static void KidScaredRun(KidHitReaction& reaction);
    static void KidFlail(KidHitReaction& reaction);

  private:
    enum class RunTargets { Unchanged, CafeKids, MicrowaveBlast, SodaBlast, SandBlast };
    struct RunLap {
        int limit;
        RunTargets targets;
        bool runSpeedEachLap;  // agent speed 2 on every lap before the last
    };
    // Counts one lap of a run; true when it was the last one (the run is over and the kid handed back).
    static bool CountRunLap(KidHitReaction& reaction, int& counter, const RunLap& lap);
    // A blast's run lap: the chaos scream on the first, the kid handed back after the last.
    static void BlastRunLap(KidHitReaction& reaction, int& counter, const RunLap& lap);
    // The end of every run: the hit pose, the kid back on its round, its lap count back to 0.
    static void EndRun(KidHitReaction& reaction, int& counter);
};

}  // namespace tabby
