// What the teacher's animation events switch on her.
#include "teacher/TeacherEffects.h"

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

// Carries out the effects and sounds of the teacher's animation events, using the objects and
// clips held by the AnimationHandler passed in. Nothing is stored here, so each call stands alone
// and an effect stays on until its counterpart turns it off. Visual effects go through
// SetEffectActive, which skips empty handles. Sounds share two sources from TeacherLinks, a
// generic one and her hit source, so a new clip on either can cut off the one before.
void TeacherEffects::PlayAngrySound(AnimationHandler& handler) {
    if (auto* t = handler.Teacher()) t->PlayAngrySound();
}

void TeacherEffects::EarsSmoke(AnimationHandler& handler) {
    for (auto& o : handler.earsParticles) SetEffectActive(o, true);
}

// Played as a one-shot, so it leaves the generic source's own clip in place, unlike
// PlaySlippingSounds.
void TeacherEffects::PlayAngryShot(AnimationHandler& handler) {
    OneShot(TeacherLinks::GenericSource(), handler.screamMissKrumb);
}

void TeacherEffects::GroundHitAngryparticles(AnimationHandler& handler) {
    SetEffectActive(handler.GroundHitParticles, true);
}

void TeacherEffects::SpawnAngryEmoji(AnimationHandler& handler) {
    TeacherLinks::SpawnEmoji(handler.gameObject(), true);
}

void TeacherEffects::SpawnLaughEmoji(AnimationHandler& handler) {
    TeacherLinks::SpawnEmoji(handler.gameObject(), false);
}

// Sets a fixed state rather than flipping it: a second call leaves the beehive on, and only
// ToggleHairsReverse brings the original hair back.
void TeacherEffects::ToggleHairs(AnimationHandler& handler) {
    SetEffectActive(handler.beehiveHair, true);
    SetEffectActive(handler.originalHair, false);
}

void TeacherEffects::ToggleHairsReverse(AnimationHandler& handler) {
    SetEffectActive(handler.beehiveHair, false);
    SetEffectActive(handler.originalHair, true);
}

void TeacherEffects::PlaySlippingSounds(AnimationHandler& handler, int i) {
    platform::AudioSource* source = TeacherLinks::GenericSource();
    if (!source) return;
    source->Stop();
    // Any other number plays the clip the source already has.
    if (i == 1)
        source->clip = handler.slipSound;
    else if (i == 2)
        source->clip = handler.fallSound;
    else if (i == 3)
        source->clip = handler.dizzySound;
    source->Play();
}

void TeacherEffects::ActiveWaterSplash(AnimationHandler& handler) {
    SetEffectActive(handler.waterSplashfx, true);
}

void TeacherEffects::DeactiveWaterSplash(AnimationHandler& handler) {
    SetEffectActive(handler.waterSplashfx, false);
}

// Only 1 and 0 act; with any other number the covering stays as it is.
void TeacherEffects::SetWaterCoverStatus(AnimationHandler& handler, int isToON) {
    if (isToON == 1)
        SetEffectActive(handler.waterCovering, true);
    else if (isToON == 0)
        SetEffectActive(handler.waterCovering, false);
}

void TeacherEffects::DisableWaterCovering(AnimationHandler& handler) {
    SetEffectActive(handler.waterCovering, false);
}

void TeacherEffects::SetFartSound(AnimationHandler& handler, bool stat) {
    // Stopped before stat is looked at, so a call with false serves to cut the sound off.
    platform::AudioSource* source = StoppedHitSource();
    if (!source || !stat) return;
    source->loop = false;
    PlayFromStart(*source, handler.fartSound);
}

void TeacherEffects::SetFallSound(AnimationHandler& handler, bool stat) {
    platform::AudioSource* source = StoppedHitSource();
    if (source && stat) PlayFromStart(*source, handler.fartFallSound);
}

// The clip comes from TeacherLinks, not from the handler, and takes the place of whatever the hit
// source held.
void TeacherEffects::PlayKidFartFall(AnimationHandler& /*handler*/) {
    if (platform::AudioSource* source = TeacherLinks::TeacherHitSource())
        PlayFromStart(*source, TeacherLinks::HitSound());
}

void TeacherEffects::StartFartEffect(AnimationHandler& handler) {
    SetEffectActive(handler.fartFx, true);
}

void TeacherEffects::EndFartEffect(AnimationHandler& handler) {
    SetEffectActive(handler.fartFx, false);
}

void TeacherEffects::EnableFallSmokeEffect(AnimationHandler& handler) {
    SetEffectActive(handler.fallSmokeFx, true);
}

void TeacherEffects::DisableFallSmokeEffect(AnimationHandler& handler) {
    SetEffectActive(handler.fallSmokeFx, false);
}

void TeacherEffects::SetGibberishSound(AnimationHandler& handler, bool stat) {
    platform::AudioSource* source = StoppedHitSource();
    // An empty list still stops the old sound but must not reach the random pick, which would
    // index into nothing.
    if (!source || !stat || handler.gibberishSounds.empty()) return;
    source->loop = false;
    // The pick relies on RangeInt leaving out its upper bound: three clips give 0, 1 or 2.
    PlayFromStart(*source, handler.gibberishSounds[static_cast<size_t>(handler.engine().random().RangeInt(
                               0, static_cast<int>(handler.gibberishSounds.size())))]);
}

void TeacherEffects::EnableDanceEmoji(AnimationHandler& handler) {
    SetEffectActive(handler.BurgerEatEmoji, true);
}

void TeacherEffects::DisableDanceEmoji(AnimationHandler& handler) {
    SetEffectActive(handler.BurgerEatEmoji, false);
}

// Independent of the dance emoji: showing one does not hide the other, so each needs its own
// disabling event.
void TeacherEffects::EnableScaredEmoji(AnimationHandler& handler) {
    SetEffectActive(handler.BurgerScaredEmoji, true);
}

void TeacherEffects::DisableScaredEmoji(AnimationHandler& handler) {
    SetEffectActive(handler.BurgerScaredEmoji, false);
}

}  // namespace tabby
