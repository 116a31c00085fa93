// Miss Krumb's animation events: reaction props, effects, colours, sounds, run laps and reaction ends.
#include "teacher/AnimationHandler.h"

#include "core/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/character/CharacterController.h"
#include "platform/content/Registry.h"
#include "platform/graphics/MeshShape.h"
#include "platform/graphics/ParticleBurst.h"
#include "platform/scene/Engine.h"
#include "teacher/AiLocomotion.h"
#include "teacher/FieldOfView.h"
#include "teacher/ReactionEffects.h"
#include "teacher/TeacherLinks.h"

namespace tabby {

using namespace effects;

namespace {}  // namespace

// Turns named animation events into actions on the teacher, her effects and the cat. Register
// binds the handler methods by name, and a handler that needs her brain looks it up through
// Teacher() at the moment of the event, then calls one of its reaction or voice methods. Effect
// objects and clips come from the fields bound in Register, while the slap state, the cat and the
// scratch sound are reached through TeacherLinks. Several handlers close a reaction, so the event
// placed at the end of a clip decides how she carries on. The lookups are null-checked, so an
// event that finds no target skips that step.
void AnimationHandler::Awake() {
    // An animator assigned through the registered field wins; the lookup on this object only fills
    // an empty handle. If neither gives one, the handle stays empty and ResetAnimatorState does
    // nothing.
    if (!teacherAnimator) teacherAnimator = gameObject().GetComponent<platform::Animator>();
}

// Finds the brain this handler serves, and may return null, so callers test the result. The result
// is not cached: each event looks it up again and therefore cannot act on a teacher that has since
// been replaced.
AiLocomotion* AnimationHandler::Teacher() const {
    // The brain above this object in the hierarchy comes first, so with more than one teacher
    // model present an event drives its own teacher and not whichever one is currently live.
    if (auto* own = gameObject().GetComponentInParent<AiLocomotion>()) return own;
    // Reached when no parent carries a brain, for example when the animated model is not placed
    // under the teacher object.
    return AiLocomotion::Live();
}

// --- Every reaction ---------------------------------------------------------------------------------------

void AnimationHandler::RotateTowardsPlayer() {
    // Both flags false select neither the dance nor the bee hive, so after the 0.1 s turn to the
    // cat she goes into the angry reaction to the hit.
    if (auto* t = Teacher()) t->RotateTowardsPlayer(false, false);
}

// One of the ways a reaction ends. The slap is made available again along with her movement, so a
// clip that ends through another handler here does not restore the slap by this route.
void AnimationHandler::MovementStartAgain() {
    // Stands outside the teacher check on purpose of order: the slap becomes interactable even
    // when no teacher is found, and before she starts to move.
    TeacherLinks::SetSlapInteractable(true);
    if (auto* t = Teacher()) t->MovementStartAgain();
}

void AnimationHandler::ActivePrankSound() {
    // Goes through the brain's alert line, so the sound comes from her voice handling and not from
    // a clip held by this handler.
    if (auto* t = Teacher()) t->PlayAlertAudio();
}

// Ends the dance and clears its props in one event. The two are separate calls on the brain, so a
// new way of ending the dance has to make both or the props stay out.
void AnimationHandler::EndofDiscoDance() {
    if (auto* t = Teacher()) {
        t->DisableDiscoDance();
        t->DisableDiscoProps();
    }
}

void AnimationHandler::EndBeeHive() {
    if (auto* t = Teacher()) t->DisableBeeHive();
}

// --- Slips and water --------------------------------------------------------------------------------------

void AnimationHandler::RestartMissKrumb() {
    // The water covering belongs to this handler, not to the brain, so it is hidden here before
    // she restarts; otherwise she would walk on still covered. It is hidden even if no teacher is
    // found.
    SetEffectActive(waterCovering, false);
    if (auto* t = Teacher()) t->RestartMissKrumbAfterFun();
}

// --- Fart bomb and babble ---------------------------------------------------------------------------------

// --- Run laps ---------------------------------------------------------------------------------------------

// --- Burger -----------------------------------------------------------------------------------------------

// --- Cake -------------------------------------------------------------------------------------------------

// --- Iron -------------------------------------------------------------------------------------------------

// --- Power-ups, scratch, costume voices, catch
// --------------------------------------------------------------

void AnimationHandler::EnableTeacherSlapTrigger() {
    // The trigger object is owned by the brain, so it is reached through the teacher. This handler
    // only switches it on; switching it off is not part of this event.
    if (auto* t = Teacher()) SetEffectActive(t->teacherSlapTrigger, true);
}

// Ends an ability reaction by the route without a chase, unlike the reaction ends that may send
// her after the cat. Choosing this event for a clip therefore decides that she does not give
// chase.
void AnimationHandler::EndofAbilityAnimationUsedAsPerNeed() {
    if (auto* t = Teacher()) t->AnimateOnHitNoChase();
}

// Works as a pair with AttackAnimationComplete: this event switches on the object that holds the
// scratch source, and that one switches it off. There is no explicit play call, so the effect
// rests wholly on the object becoming active.
void AnimationHandler::CatScratchSFX() {
    if (auto* source = TeacherLinks::CatScratchSource()) source->gameObject().SetActive(true);
}

void AnimationHandler::AttackAnimationComplete() {
    // Without this the object would still be active at the next scratch, and switching it on again
    // would change nothing.
    if (auto* source = TeacherLinks::CatScratchSource()) source->gameObject().SetActive(false);
    // Runs whether or not a scratch source exists, so the cat's attack is closed even in a scene
    // without that sound.
    TeacherLinks::EndCatAttack();
}

// Shared path for the costume lines. It uses the teacher's own voice source, so a costume line
// replaces what she is saying instead of sounding over it.
void AnimationHandler::PlayCostumeVoice(const Clip& clip) {
    AiLocomotion* t = Teacher();
    platform::AudioSource* voice = t ? t->audioSource.Get() : nullptr;
    // Covers both no teacher and a teacher whose voice handle is empty; in either case nothing is
    // stopped or played.
    if (!voice) return;
    // Silences the current line first, so the two do not overlap on the same source.
    voice->Stop();
    PlayFromStart(*voice, clip);
}

// The costume events take no argument, so each one is a small wrapper that picks its clip and
// leaves the source handling to PlayCostumeVoice.
void AnimationHandler::PlayBunnySound() {
    PlayCostumeVoice(bunnySound);
}
void AnimationHandler::PlayCowGirlSound() {
    PlayCostumeVoice(cowGirlSound);
}
void AnimationHandler::PlayTikTokSound() {
    PlayCostumeVoice(TikTokGrannySound);
}

// Closes the hit animation along one of two paths. With slapByAI set, EndOfAIAnimation runs and
// the cat is left alone. With it clear, or with no controller, the hit counts as the cat's: input
// is locked first, then EndOfHitAnimation runs. Exactly one path is taken per event.
void AnimationHandler::EndOfHit() {
    // Taken from the parents only, with no fallback to the live teacher as in Teacher(), so it can
    // be null while Teacher() still finds a brain.
    FieldOfView* fov = gameObject().GetComponentInParent<FieldOfView>();
    auto* gm = TeacherLinks::Controller();
    if (gm && gm->slapByAI) {
        if (fov) fov->EndOfAIAnimation();
        // Returning here keeps the cat's input unlocked; falling through would freeze a player who
        // was not the one hit.
        return;
    }
    // The caught cat cannot walk away while it is put back.
    if (auto* cat = TeacherLinks::CatController())
        if (auto* controller = cat->GetComponent<platform::CharacterController>())
            controller->SetInputLocked(true);
    // Comes after the lock, so input is already off when the follow-up to the catch begins. This
    // method does not release the lock.
    if (fov) fov->EndOfHitAnimation();
}

// Has an empty body but is still bound by name in Register, so removing it means removing that
// entry too, along with any clip event that uses the name.
void AnimationHandler::HitPlayerSound() {}

// --- Clean-ups called from code ---------------------------------------------------------------------------

void AnimationHandler::ResetAnimatorState() {
    // Writes the integer parameter directly on the animator, without going through the brain, so
    // her reaction flags and scheduled calls are left as they are.
    if (auto* a = teacherAnimator.Get()) a->SetInteger("State", 0);
}

// Publishes the fields that content can fill and the operations it can call by name. A new event
// handler is not reachable by name until it has an entry here.
void AnimationHandler::Register(platform::ContentRegistry& registry) {
    using H = AnimationHandler;
    // The strings are lookup keys, and they copy the members' spelling exactly, odd capitals
    // included, as in NormalFaceAFterCake or GetRandomWayointtoRun. Renaming a member in code is
    // harmless if its string stays; changing a string breaks the match with content that still
    // uses the old one.
    registry.Register<AnimationHandler>("AnimationHandler")
        .Field("teacherAnimator", &H::teacherAnimator)
        .Field("Burger", &H::Burger)
        .Field("BurgerVFX", &H::BurgerVFX)
        .Field("Fire", &H::Fire)
        .Field("BombEffect", &H::BombEffect)
        .Field("Body", &H::Body)
        .Field("BodyBombMaterial", &H::BodyBombMaterial)
        .Field("BodyNormalMaterial", &H::BodyNormalMaterial)
        .Field("EatSound", &H::EatSound)
        .Field("BlastSound", &H::BlastSound)
        .Field("BurgerScreamSound", &H::BurgerScreamSound)
        .Field("BurgerSniffingSound", &H::BurgerSniffingSound)
        .Field("BurgerDrumSound", &H::BurgerDrumSound)
        .Field("BurgerHitSound", &H::BurgerHitSound)
        .Field("BurgerFireSound", &H::BurgerFireSound)
        .Field("BurgerEatEmoji", &H::BurgerEatEmoji)
        .Field("BurgerScaredEmoji", &H::BurgerScaredEmoji)
        .Field("CakeObject", &H::CakeObject)
        .Field("CakeFace", &H::CakeFace)
        .Field("CakeFaceMaterial", &H::CakeFaceMaterial)
        .Field("NormalFaceAFterCake", &H::NormalFaceAFterCake)
        .Field("CakeSplatter", &H::CakeSplatter)
        .Field("DizzyParticles", &H::DizzyParticles)
        .Field("EyeStarParticle", &H::EyeStarParticle)
        .Field("CakeHitSound", &H::CakeHitSound)
        .Field("CakeDizzyAudio", &H::CakeDizzyAudio)
        .Field("CakeLickAudio", &H::CakeLickAudio)
        .Field("WinkEyeSound", &H::WinkEyeSound)
        .Field("AfterCakeHitSound", &H::AfterCakeHitSound)
        .Field("SuspenseSound", &H::SuspenseSound)
        .Field("AfterLickSound", &H::AfterLickSound)
        .Field("LickSmugEmoji", &H::LickSmugEmoji)
        .Field("IronObj", &H::IronObj)
        .Field("IronFootObj", &H::IronFootObj)
        .Field("InjuredEmoji", &H::InjuredEmoji)
        .Field("HitFaceVFX", &H::HitFaceVFX)
        .Field("FaceReformVFX", &H::FaceReformVFX)
        .Field("BangText", &H::BangText)
        .Field("IronHitSound", &H::IronHitSound)
        .Field("AfterIronHitSound", &H::AfterIronHitSound)
        .Field("ScreamSound", &H::ScreamSound)
        .Field("ScreamSoundWhenRounding", &H::ScreamSoundWhenRounding)
        .Field("bunnySound", &H::bunnySound)
        .Field("cowGirlSound", &H::cowGirlSound)
        .Field("TikTokGrannySound", &H::TikTokGrannySound)
        .Field("earsParticles", &H::earsParticles)
        .Field("GroundHitParticles", &H::GroundHitParticles)
        .Field("screamMissKrumb", &H::screamMissKrumb)
        .Field("beehiveHair", &H::beehiveHair)
        .Field("originalHair", &H::originalHair)
        .Field("slipSound", &H::slipSound)
        .Field("fallSound", &H::fallSound)
        .Field("dizzySound", &H::dizzySound)
        .Field("waterSplashfx", &H::waterSplashfx)
        .Field("waterCovering", &H::waterCovering)
        .Field("plungerOnMissKrumbFace", &H::plungerOnMissKrumbFace)
        .Field("fartSound", &H::fartSound)
        .Field("fartFallSound", &H::fartFallSound)
        .Field("fartFx", &H::fartFx)
        .Field("fallSmokeFx", &H::fallSmokeFx)
        .Field("gibberishSounds", &H::gibberishSounds)
        .Op("RotateTowardsPlayer", &H::RotateTowardsPlayer)
        .Op("MovementStartAgain", &H::MovementStartAgain)
        .Op("ActivePrankSound", &H::ActivePrankSound)
        .Op("PlayAngrySound", &H::PlayAngrySound)
        .Op("EarsSmoke", &H::EarsSmoke)
        .Op("PlayAngryShot", &H::PlayAngryShot)
        .Op("GroundHitAngryparticles", &H::GroundHitAngryparticles)
        .Op("SpawnAngryEmoji", &H::SpawnAngryEmoji)
        .Op("SpawnLaughEmoji", &H::SpawnLaughEmoji)
        .Op("EndofDiscoDance", &H::EndofDiscoDance)
        .Op("ToggleHairs", &H::ToggleHairs)
        .Op("ToggleHairsReverse", &H::ToggleHairsReverse)
        .Op("EndBeeHive", &H::EndBeeHive)
        .Op("PlaySlippingSounds", &H::PlaySlippingSounds)
        .Op("ActiveWaterSplash", &H::ActiveWaterSplash)
        .Op("DeactiveWaterSplash", &H::DeactiveWaterSplash)
        .Op("SetWaterCoverStatus", &H::SetWaterCoverStatus)
        .Op("DisableWaterCovering", &H::DisableWaterCovering)
        .Op("RestartMissKrumb", &H::RestartMissKrumb)
        .Op("SetFartSound", &H::SetFartSound)
        .Op("SetFallSound", &H::SetFallSound)
        .Op("PlayKidFartFall", &H::PlayKidFartFall)
        .Op("StartFartEffect", &H::StartFartEffect)
        .Op("EndFartEffect", &H::EndFartEffect)
        .Op("EnableFallSmokeEffect", &H::EnableFallSmokeEffect)
        .Op("DisableFallSmokeEffect", &H::DisableFallSmokeEffect)
        .Op("SetGibberishSound", &H::SetGibberishSound)
        .Op("EnablePlunger", &H::EnablePlunger)
        .Op("PlayPlungerRunAnimation", &H::PlayPlungerRunAnimation)
        .Op("PlayKetchupRunAnimation", &H::PlayKetchupRunAnimation)
        .Op("EnableBurger", &H::EnableBurger)
        .Op("EnableBurgerParticle", &H::EnableBurgerParticle)
        .Op("EnableFire", &H::EnableFire)
        .Op("EnableDanceEmoji", &H::EnableDanceEmoji)
        .Op("DisableDanceEmoji", &H::DisableDanceEmoji)
        .Op("EnableScaredEmoji", &H::EnableScaredEmoji)
        .Op("DisableScaredEmoji", &H::DisableScaredEmoji)
        .Op("EnableBurgerEffect", &H::EnableBurgerEffect)
        .Op("EnableBurgerDrumSound", &H::EnableBurgerDrumSound)
        .Op("BurgerHitSFX", &H::BurgerHitSFX)
        .Op("FireParticlesSFX", &H::FireParticlesSFX)
        .Op("ScreamSoundRounding", &H::ScreamSoundRounding)
        .Op("BurgerEatSound", &H::BurgerEatSound)
        .Op("PlayRunningAnimation", &H::PlayRunningAnimation)
        .Op("PlayRunGPAnimation", &H::PlayRunGPAnimation)
        .Op("GetRandomWayointtoRun", &H::GetRandomWayointtoRun)
        .Op("DisableBurger", &H::DisableBurger)
        .Op("DisableEffect", &H::DisableEffect)
        .Op("DisableFire", &H::DisableFire)
        .Op("EnableNormalMaterials", &H::EnableNormalMaterials)
        .Op("OnFaceHit", &H::OnFaceHit)
        .Op("LickFace", &H::LickFace)
        .Op("Wink", &H::Wink)
        .Op("EnableCake", &H::EnableCake)
        .Op("EnableEmojiCake", &H::EnableEmojiCake)
        .Op("CakeSound", &H::CakeSound)
        .Op("DisableCake", &H::DisableCake)
        .Op("CakeAnimationEnd", &H::CakeAnimationEnd)
        .Op("EnableIron", &H::EnableIron)
        .Op("EnableFootIron", &H::EnableFootIron)
        .Op("DisableIron", &H::DisableIron)
        .Op("DisableFootIron", &H::DisableFootIron)
        .Op("PlayIronHitSound", &H::PlayIronHitSound)
        .Op("IronHitFace", &H::IronHitFace)
        .Op("IronHitFoot", &H::IronHitFoot)
        .Op("FaceReform", &H::FaceReform)
        .Op("EnableTeacherSlapTrigger", &H::EnableTeacherSlapTrigger)
        .Op("EndofAbilityAnimationUsedAsPerNeed", &H::EndofAbilityAnimationUsedAsPerNeed)
        .Op("CatScratchSFX", &H::CatScratchSFX)
        .Op("AttackAnimationComplete", &H::AttackAnimationComplete)
        .Op("PlayBunnySound", &H::PlayBunnySound)
        .Op("PlayCowGirlSound", &H::PlayCowGirlSound)
        .Op("PlayTikTokSound", &H::PlayTikTokSound)
        .Op("EndOfHit", &H::EndOfHit)
        .Op("HitPlayerSound", &H::HitPlayerSound)
        .Op("ResetBurgerAnimation", &H::ResetBurgerAnimation)
        .Op("ResetCakeAnimation", &H::ResetCakeAnimation)
        .Op("ResetIronAnimation", &H::ResetIronAnimation)
        .Op("ResetAnimatorState", &H::ResetAnimatorState);
}

}  // namespace tabby
