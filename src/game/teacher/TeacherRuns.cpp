// The teacher's prank runs, lap by lap.
#include "teacher/TeacherRuns.h"

#include "core/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/graphics/MeshShape.h"
#include "platform/graphics/ParticleBurst.h"
#include "platform/scene/Engine.h"
#include "teacher/AiLocomotion.h"
#include "teacher/AnimationHandler.h"
#include "teacher/ReactionEffects.h"
#include "teacher/TeacherLinks.h"

namespace tabby {

using namespace effects;

namespace {
// Laps of a run reaction: the last one ends it.
constexpr int kRunLaps = 12;
// The fire-burger run: two laps of running, then the blast.
constexpr int kFireBurgerLaps = 3;
}  // namespace

void TeacherRuns::EnablePlunger(AnimationHandler& handler) {
    SetEffectActive(handler.plungerOnMissKrumbFace, true);
}

// Called once per lap. The first call plays the slipping sound, calls 1 to 11 send her to another
// random point, and the 12th hands her back. It passes true for isKetchup, so her targets are
// picked as in a ketchup run.
void TeacherRuns::PlayPlungerRunAnimation(AnimationHandler& handler) {
    if (handler.plungerCount == 0) handler.PlaySlippingSounds(3);
    ++handler.plungerCount;
    if (handler.plungerCount < kRunLaps) {
        handler.GetRandomWayointtoRun(true);
        return;
    }
    TeacherRuns::HandBackAfterRun(handler);
    // Back to zero so that the next plunger run plays its opening sound and gets its full laps.
    handler.plungerCount = 0;
}

void TeacherRuns::PlayKetchupRunAnimation(AnimationHandler& handler) {
    TeacherRuns::RunLap(handler, true);
}

void TeacherRuns::PlayRunGPAnimation(AnimationHandler& handler) {
    TeacherRuns::RunLap(handler, false);
}

// Ketchup and burger runs share playCountGP. The sniffing sound starts when the count is 0, laps 1
// to 11 choose a new target, and the 12th call ends the run, puts the hair back and clears the
// count.
void TeacherRuns::RunLap(AnimationHandler& handler, bool isKetchup) {
    if (handler.playCountGP == 0)
        if (auto* source = TeacherLinks::GenericSource()) PlayFromStart(*source, handler.BurgerSniffingSound);
    ++handler.playCountGP;
    if (handler.playCountGP < kRunLaps) {
        // A burger run's laps are the "Run" state again and again; a ketchup run's clip loops by itself.
        if (auto* a = handler.teacherAnimator.Get(); a && !isKetchup) a->Play("Run");
        handler.GetRandomWayointtoRun(isKetchup);
        return;
    }
    handler.CakeAnimationEnd();
    TeacherRuns::HandBackAfterRun(handler);
    handler.ToggleHairsReverse();
    handler.playCountGP = 0;
}

// Her slap trigger, look and sound are put right before the handler's end-of-ability step, which
// comes last because it lets her go on. The callers clear their own lap counts afterwards.
void TeacherRuns::HandBackAfterRun(AnimationHandler& handler) {
    if (auto* t = handler.Teacher()) SetEffectActive(t->teacherSlapTrigger, false);
    handler.EnableNormalMaterials();
    StopAndUnloop(TeacherLinks::GenericSource());
    handler.EndofAbilityAnimationUsedAsPerNeed();
}

// Counts in playCount, apart from the other runs: calls 1 and 2 replay "Run", call 3 plays "Blast"
// and sets the count to 0. The count moves on even when there is no animator.
void TeacherRuns::PlayRunningAnimation(AnimationHandler& handler) {
    ++handler.playCount;
    auto* a = handler.teacherAnimator.Get();
    if (handler.playCount < kFireBurgerLaps) {
        if (a) a->Play("Run");
        return;
    }
    if (a) a->Play("Blast");
    handler.playCount = 0;
}

// Without a teacher no new target is chosen, though the calling run has already counted the lap.
void TeacherRuns::GetRandomWayointtoRun(AnimationHandler& handler, bool isKetchup) {
    if (auto* t = handler.Teacher()) t->GetRandomWaypointForBurgerEndRun(isKetchup);
}

}  // namespace tabby
