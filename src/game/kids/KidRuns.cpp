// A kid's runs after a prank, lap by lap.
#include "kids/KidRuns.h"

#include "core/GameManager.h"
#include "core/PropReactions.h"
#include "core/SoundBank.h"
#include "kids/AiLocomotionKid.h"
#include "kids/KidHitReaction.h"
#include "kids/KidLinks.h"
#include "platform/audio/AudioSource.h"
#include "platform/graphics/MeshShape.h"

namespace tabby {

namespace {
constexpr float kRunSpeed = 2.0f;  // m/s on the runs that push the pace every lap

void ScreamChaos() {
    if (SoundBank* s = KidLinks::Sounds()) s->PlayKidScreamChaosSound();
}
}  // namespace

// Counts one call of the lap event into `counter`, a reference to the caller's field on the
// reaction, so the count survives between events. Without a kid it returns false before counting,
// so the run neither advances nor ends.
bool KidRuns::CountRunLap(KidHitReaction& reaction, int& counter, const RunLap& lap) {
    AiLocomotionKid* kid = reaction.kidLocomotion.Get();
    if (!kid) return false;
    ++counter;
    // The count goes up before this test, so with a limit of 10 calls one to nine send the kid on
    // and return false, and the tenth returns true without a new speed or waypoint.
    if (counter < lap.limit) {
        if (lap.runSpeedEachLap) kid->SetNavMeshSpeed(kRunSpeed);
        // The first lap starts the run; a running kid ignores the later starts.
        kid->GetRandomWaypointForBurgerEndRun(
            lap.targets == RunTargets::CafeKids, lap.targets == RunTargets::MicrowaveBlast,
            lap.targets == RunTargets::SodaBlast, false, lap.targets == RunTargets::SandBlast);
        return false;
    }
    // The counter is left at the limit here. The caller has to follow with EndRun, which zeroes
    // it; otherwise the next run would end on its first lap.
    return true;
}

// Zeroing the counter is what makes the next event a first lap again, since the run openers test
// for 0.
void KidRuns::EndRun(KidHitReaction& reaction, int& counter) {
    if (auto* kid = reaction.kidLocomotion.Get()) kid->AnimateOnHit();
    reaction.RestartKidAI();
    counter = 0;
}

// A blast's run: the kids scream at its start, and the chaos sound stops with the last lap.
void KidRuns::BlastRunLap(KidHitReaction& reaction, int& counter, const RunLap& lap) {
    // Tested before CountRunLap raises the counter; after it, the count would already be 1 and the
    // scream would not play.
    if (counter == 0) ScreamChaos();
    if (!KidRuns::CountRunLap(reaction, counter, lap)) return;
    KidLinks::StopGeneric();
    KidRuns::EndRun(reaction, counter);
}

void KidRuns::MicrowaveRunAnim(KidHitReaction& reaction) {
    KidRuns::BlastRunLap(reaction, reaction.microwaveRunCount, {10, RunTargets::MicrowaveBlast, false});
}

// Shares `playCountGP` with SodaBlastRun, so one run has to end before the other begins: four soda
// laps already counted would leave the sand run only six.
void KidRuns::SandBlastRun(KidHitReaction& reaction) {
    KidRuns::BlastRunLap(reaction, reaction.playCountGP, {10, RunTargets::SandBlast, true});
}

void KidRuns::SodaBlastRun(KidHitReaction& reaction) {
    KidRuns::BlastRunLap(reaction, reaction.playCountGP, {10, RunTargets::SodaBlast, true});
}

// With a limit of 7, six laps keep the kid running, and the seventh puts the normal face material
// back and takes the voice off looping before the kid is handed back.
void KidRuns::KetchupRunAnim(KidHitReaction& reaction) {
    if (reaction.ketchupRunCount == 0) ScreamChaos();
    if (!KidRuns::CountRunLap(reaction, reaction.ketchupRunCount, {7, RunTargets::CafeKids, true})) return;
    if (auto* face = reaction.kidFace.Get()) face->colour = reaction.normalFaceMaterial;
    if (auto* voice = reaction.kidAudioSource.Get()) voice->loop = false;
    KidRuns::EndRun(reaction, reaction.ketchupRunCount);
}

void KidRuns::BeeHiveRunAnim(KidHitReaction& reaction) {
    if (reaction.beeCount == 0) {
        if (SoundBank* s = KidLinks::Sounds()) {
            // Looping is switched off before the run sound is put on this shared source, whatever
            // an earlier sound left set.
            if (auto* generic = KidLinks::GenericSource()) generic->loop = false;
            KidLinks::PlayOnGeneric(s->kidRunSound);
        }
        reaction.PlayScreamSound();
    }
    // `Unchanged` matches none of the target comparisons in CountRunLap, so every target flag goes
    // out false.
    if (!KidRuns::CountRunLap(reaction, reaction.beeCount, {12, RunTargets::Unchanged, false})) return;
    if (auto* generic = KidLinks::GenericSource()) generic->Stop();
    KidRuns::EndRun(reaction, reaction.beeCount);
}

void KidRuns::KidScaredRun(KidHitReaction& reaction) {
    // Even counts scream, and the test comes before the count goes up: laps 1, 3, 5, 7, 9 and 11
    // of the twelve.
    if (reaction.scaredRunCount % 2 == 0) reaction.PlayScreamSound();
    if (!KidRuns::CountRunLap(reaction, reaction.scaredRunCount, {12, RunTargets::CafeKids, false})) return;
    if (auto* voice = reaction.kidAudioSource.Get()) voice->loop = false;
    KidRuns::EndRun(reaction, reaction.scaredRunCount);
}

// Keeps its own count instead of using CountRunLap: nine calls return early, and the tenth sets
// off the laughter, the throw and the fall, then starts the count over. It does not restart the
// kid's AI here.
void KidRuns::KidFlail(KidHitReaction& reaction) {
    if (++reaction.flailCount < 10) return;
    if (GameManager* gm = KidLinks::Controller()) reaction.MakePassedKidsLaugh(gm->PlayAreaKids);
    if (auto* horse = KidLinks::RockingHorse(reaction.engine())) horse->ThrowKid();
    reaction.SetTrigger("FlailFall");
    reaction.flailCount = 0;
}

}  // namespace tabby
