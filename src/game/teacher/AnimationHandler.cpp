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
#include "teacher/TeacherLinks.h"

namespace tabby {

namespace {
// Laps of a run reaction: the last one ends it.
constexpr int kRunLaps = 12;
// The fire-burger run: two laps of running, then the blast.
constexpr int kFireBurgerLaps = 3;
constexpr float kScreamVolumeScale = 0.2f;

void SetEffectActive(const AnimationHandler::ObjectHandle& object, bool on) {
    platform::SceneObject* o = object.Get();
    if (!o) return;
    // An effect left on by an earlier reaction bursts again, so every reaction shows its effect.
    if (on && o->activeSelf())
        if (auto* burst = o->GetComponent<platform::ParticleBurst>()) burst->Play();
    o->SetActive(on);
}

void OneShot(platform::AudioSource* source, const platform::AudioClipPtr& clip, float scale = 1.0f) {
    if (source && clip) source->PlayOneShot(clip, scale);
}

void Paint(const platform::Handle<platform::MeshShape>& shape, const glm::vec4& colour) {
    if (auto* s = shape.Get()) s->colour = colour;
}

void StopAndUnloop(platform::AudioSource* source) {
    if (!source) return;
    source->Stop();
    source->loop = false;
}

// Her hit source, stopped: a reaction's new sound never plays over the last one.
platform::AudioSource* StoppedHitSource() {
    platform::AudioSource* source = TeacherLinks::TeacherHitSource();
    if (source) source->Stop();
    return source;
}

void PlayFromStart(platform::AudioSource& source, const platform::AudioClipPtr& clip) {
    source.clip = clip;
    source.Play();
}
}  // namespace

void AnimationHandler::Awake() {
    if (!teacherAnimator) teacherAnimator = gameObject().GetComponent<platform::Animator>();
}

AiLocomotion* AnimationHandler::Teacher() const {
    if (auto* own = gameObject().GetComponentInParent<AiLocomotion>()) return own;
    return AiLocomotion::Live();
}

// --- Every reaction ---------------------------------------------------------------------------------------

void AnimationHandler::RotateTowardsPlayer() {
    if (auto* t = Teacher()) t->RotateTowardsPlayer(false, false);
}

void AnimationHandler::MovementStartAgain() {
    TeacherLinks::SetSlapInteractable(true);
    if (auto* t = Teacher()) t->MovementStartAgain();
}

void AnimationHandler::ActivePrankSound() {
    if (auto* t = Teacher()) t->PlayAlertAudio();
}

void AnimationHandler::PlayAngrySound() {
    if (auto* t = Teacher()) t->PlayAngrySound();
}

void AnimationHandler::EarsSmoke() {
    for (auto& o : earsParticles) SetEffectActive(o, true);
}

void AnimationHandler::PlayAngryShot() {
    OneShot(TeacherLinks::GenericSource(), screamMissKrumb);
}

void AnimationHandler::GroundHitAngryparticles() {
    SetEffectActive(GroundHitParticles, true);
}

void AnimationHandler::SpawnAngryEmoji() {
    TeacherLinks::SpawnEmoji(gameObject(), true);
}

void AnimationHandler::SpawnLaughEmoji() {
    TeacherLinks::SpawnEmoji(gameObject(), false);
}

void AnimationHandler::EndofDiscoDance() {
    if (auto* t = Teacher()) {
        t->DisableDiscoDance();
        t->DisableDiscoProps();
    }
}

void AnimationHandler::ToggleHairs() {
    SetEffectActive(beehiveHair, true);
    SetEffectActive(originalHair, false);
}

void AnimationHandler::ToggleHairsReverse() {
    SetEffectActive(beehiveHair, false);
    SetEffectActive(originalHair, true);
}

void AnimationHandler::EndBeeHive() {
    if (auto* t = Teacher()) t->DisableBeeHive();
}

// --- Slips and water --------------------------------------------------------------------------------------

void AnimationHandler::PlaySlippingSounds(int i) {
    platform::AudioSource* source = TeacherLinks::GenericSource();
    if (!source) return;
    source->Stop();
    // Any other number plays the clip the source already has.
    if (i == 1)
        source->clip = slipSound;
    else if (i == 2)
        source->clip = fallSound;
    else if (i == 3)
        source->clip = dizzySound;
    source->Play();
}

void AnimationHandler::ActiveWaterSplash() {
    SetEffectActive(waterSplashfx, true);
}
void AnimationHandler::DeactiveWaterSplash() {
    SetEffectActive(waterSplashfx, false);
}

void AnimationHandler::SetWaterCoverStatus(int isToON) {
    if (isToON == 1)
        SetEffectActive(waterCovering, true);
    else if (isToON == 0)
        SetEffectActive(waterCovering, false);
}

void AnimationHandler::DisableWaterCovering() {
    SetEffectActive(waterCovering, false);
}

void AnimationHandler::RestartMissKrumb() {
    SetEffectActive(waterCovering, false);
    if (auto* t = Teacher()) t->RestartMissKrumbAfterFun();
}

// --- Fart bomb and babble ---------------------------------------------------------------------------------

void AnimationHandler::SetFartSound(bool stat) {
    platform::AudioSource* source = StoppedHitSource();
    if (!source || !stat) return;
    source->loop = false;
    PlayFromStart(*source, fartSound);
}

void AnimationHandler::SetFallSound(bool stat) {
    platform::AudioSource* source = StoppedHitSource();
    if (source && stat) PlayFromStart(*source, fartFallSound);
}

void AnimationHandler::PlayKidFartFall() {
    if (platform::AudioSource* source = TeacherLinks::TeacherHitSource())
        PlayFromStart(*source, TeacherLinks::HitSound());
}

void AnimationHandler::StartFartEffect() {
    SetEffectActive(fartFx, true);
}
void AnimationHandler::EndFartEffect() {
    SetEffectActive(fartFx, false);
}
void AnimationHandler::EnableFallSmokeEffect() {
    SetEffectActive(fallSmokeFx, true);
}
void AnimationHandler::DisableFallSmokeEffect() {
    SetEffectActive(fallSmokeFx, false);
}

void AnimationHandler::SetGibberishSound(bool stat) {
    platform::AudioSource* source = StoppedHitSource();
    if (!source || !stat || gibberishSounds.empty()) return;
    source->loop = false;
    PlayFromStart(*source, gibberishSounds[static_cast<size_t>(
                               engine().random().RangeInt(0, static_cast<int>(gibberishSounds.size())))]);
}

// --- Run laps ---------------------------------------------------------------------------------------------

void AnimationHandler::EnablePlunger() {
    SetEffectActive(plungerOnMissKrumbFace, true);
}

void AnimationHandler::PlayPlungerRunAnimation() {
    if (plungerCount == 0) PlaySlippingSounds(3);
    ++plungerCount;
    if (plungerCount < kRunLaps) {
        GetRandomWayointtoRun(true);
        return;
    }
    HandBackAfterRun();
    plungerCount = 0;
}

void AnimationHandler::PlayKetchupRunAnimation() {
    RunLap(true);
}

void AnimationHandler::PlayRunGPAnimation() {
    RunLap(false);
}

void AnimationHandler::RunLap(bool isKetchup) {
    if (playCountGP == 0)
        if (auto* source = TeacherLinks::GenericSource()) PlayFromStart(*source, BurgerSniffingSound);
    ++playCountGP;
    if (playCountGP < kRunLaps) {
        // A burger run's laps are the "Run" state again and again; a ketchup run's clip loops by itself.
        if (auto* a = teacherAnimator.Get(); a && !isKetchup) a->Play("Run");
        GetRandomWayointtoRun(isKetchup);
        return;
    }
    CakeAnimationEnd();
    HandBackAfterRun();
    ToggleHairsReverse();
    playCountGP = 0;
}

void AnimationHandler::HandBackAfterRun() {
    if (auto* t = Teacher()) SetEffectActive(t->teacherSlapTrigger, false);
    EnableNormalMaterials();
    StopAndUnloop(TeacherLinks::GenericSource());
    EndofAbilityAnimationUsedAsPerNeed();
}

void AnimationHandler::PlayRunningAnimation() {
    ++playCount;
    auto* a = teacherAnimator.Get();
    if (playCount < kFireBurgerLaps) {
        if (a) a->Play("Run");
        return;
    }
    if (a) a->Play("Blast");
    playCount = 0;
}

void AnimationHandler::GetRandomWayointtoRun(bool isKetchup) {
    if (auto* t = Teacher()) t->GetRandomWaypointForBurgerEndRun(isKetchup);
}

// --- Burger -----------------------------------------------------------------------------------------------

void AnimationHandler::EnableBurger() {
    SetEffectActive(Burger, true);
}
void AnimationHandler::EnableBurgerParticle() {
    SetEffectActive(BurgerVFX, true);
}
void AnimationHandler::EnableFire() {
    SetEffectActive(Fire, true);
}
void AnimationHandler::EnableDanceEmoji() {
    SetEffectActive(BurgerEatEmoji, true);
}
void AnimationHandler::DisableDanceEmoji() {
    SetEffectActive(BurgerEatEmoji, false);
}
void AnimationHandler::EnableScaredEmoji() {
    SetEffectActive(BurgerScaredEmoji, true);
}
void AnimationHandler::DisableScaredEmoji() {
    SetEffectActive(BurgerScaredEmoji, false);
}

void AnimationHandler::EnableBurgerEffect() {
    SetEffectActive(BurgerEatEmoji, false);
    SetEffectActive(BombEffect, true);
    Paint(Body, BodyBombMaterial);
}

void AnimationHandler::EnableBurgerDrumSound() {
    OneShot(TeacherLinks::GenericSource(), BurgerDrumSound);
}
void AnimationHandler::BurgerHitSFX() {
    OneShot(TeacherLinks::GenericSource(), BurgerHitSound);
}
void AnimationHandler::FireParticlesSFX() {
    OneShot(TeacherLinks::GenericSource(), BurgerFireSound);
}
void AnimationHandler::ScreamSoundRounding() {
    OneShot(TeacherLinks::GenericSource(), ScreamSoundWhenRounding);
}

void AnimationHandler::BurgerEatSound(int i) {
    platform::AudioSource* source = TeacherLinks::GenericSource();
    if (!source) return;
    switch (i) {
        case 0:
            OneShot(source, EatSound);
            break;
        case 1:
            OneShot(source, BlastSound);
            break;
        case 2:
            OneShot(source, BurgerScreamSound, kScreamVolumeScale);
            break;
        default:
            // The sniffing goes on until a clean-up stops the generic source.
            source->clip = BurgerSniffingSound;
            source->loop = true;
            source->Play();
            break;
    }
}

void AnimationHandler::DisableBurger() {
    SetEffectActive(BurgerVFX, false);
    SetEffectActive(Burger, false);
}
void AnimationHandler::DisableEffect() {
    SetEffectActive(BombEffect, false);
}
void AnimationHandler::DisableFire() {
    SetEffectActive(Fire, false);
}

void AnimationHandler::EnableNormalMaterials() {
    CakeAnimationEnd();
    Paint(Body, BodyNormalMaterial);
    SetEffectActive(BurgerScaredEmoji, false);
}

// --- Cake -------------------------------------------------------------------------------------------------

void AnimationHandler::OnFaceHit() {
    Paint(CakeFace, CakeFaceMaterial);
}
void AnimationHandler::LickFace() {
    SetEffectActive(DizzyParticles, false);
}
void AnimationHandler::Wink() {
    SetEffectActive(EyeStarParticle, true);
}

void AnimationHandler::EnableCake() {
    SetEffectActive(LickSmugEmoji, false);
    Paint(CakeFace, NormalFaceAFterCake);
}

void AnimationHandler::EnableEmojiCake() {
    SetEffectActive(LickSmugEmoji, true);
}

void AnimationHandler::CakeSound(int i) {
    platform::AudioSource* source = TeacherLinks::GenericSource();
    if (!source) return;
    source->Stop();
    const Clip* clips[] = {&CakeHitSound,      &CakeDizzyAudio, &CakeLickAudio, &WinkEyeSound,
                           &AfterCakeHitSound, &SuspenseSound,  &AfterLickSound};
    if (i >= 0 && i < static_cast<int>(std::size(clips))) OneShot(source, *clips[i]);
}

void AnimationHandler::DisableCake() {
    SetEffectActive(CakeObject, false);
    Paint(CakeFace, NormalFaceAFterCake);
}

void AnimationHandler::CakeAnimationEnd() {
    DisableCake();
}

// --- Iron -------------------------------------------------------------------------------------------------

void AnimationHandler::EnableIron() {
    SetEffectActive(IronObj, true);
}
void AnimationHandler::EnableFootIron() {
    SetEffectActive(IronFootObj, true);
}
void AnimationHandler::DisableIron() {
    SetEffectActive(IronObj, false);
}
void AnimationHandler::DisableFootIron() {
    SetEffectActive(IronFootObj, false);
}

void AnimationHandler::PlayIronHitSound(int i) {
    platform::AudioSource* source = TeacherLinks::GenericSource();
    if (i == 0)
        OneShot(source, IronHitSound);
    else if (i == 1)
        OneShot(source, AfterIronHitSound);
    else
        OneShot(source, ScreamSound);
}

void AnimationHandler::IronHitFace() {
    SetEffectActive(HitFaceVFX, true);
    SetEffectActive(InjuredEmoji, true);
    SetEffectActive(FaceReformVFX, false);
}

void AnimationHandler::IronHitFoot() {
    SetEffectActive(InjuredEmoji, false);
    SetEffectActive(BangText, true);
}

void AnimationHandler::FaceReform() {
    SetEffectActive(HitFaceVFX, false);
    SetEffectActive(FaceReformVFX, true);
    SetEffectActive(BangText, false);
}

// --- Power-ups, scratch, costume voices, catch
// --------------------------------------------------------------

void AnimationHandler::EnableTeacherSlapTrigger() {
    if (auto* t = Teacher()) SetEffectActive(t->teacherSlapTrigger, true);
}

void AnimationHandler::EndofAbilityAnimationUsedAsPerNeed() {
    if (auto* t = Teacher()) t->AnimateOnHitNoChase();
}

void AnimationHandler::CatScratchSFX() {
    if (auto* source = TeacherLinks::CatScratchSource()) source->gameObject().SetActive(true);
}

void AnimationHandler::AttackAnimationComplete() {
    if (auto* source = TeacherLinks::CatScratchSource()) source->gameObject().SetActive(false);
    TeacherLinks::EndCatAttack();
}

void AnimationHandler::PlayCostumeVoice(const Clip& clip) {
    AiLocomotion* t = Teacher();
    platform::AudioSource* voice = t ? t->audioSource.Get() : nullptr;
    if (!voice) return;
    voice->Stop();
    PlayFromStart(*voice, clip);
}

void AnimationHandler::PlayBunnySound() {
    PlayCostumeVoice(bunnySound);
}
void AnimationHandler::PlayCowGirlSound() {
    PlayCostumeVoice(cowGirlSound);
}
void AnimationHandler::PlayTikTokSound() {
    PlayCostumeVoice(TikTokGrannySound);
}

void AnimationHandler::EndOfHit() {
    FieldOfView* fov = gameObject().GetComponentInParent<FieldOfView>();
    auto* gm = GameManager::instance.Get();
    if (gm && gm->slapByAI) {
        if (fov) fov->EndOfAIAnimation();
        return;
    }
    // The caught cat cannot walk away while it is put back.
    if (auto* cat = TeacherLinks::CatController())
        if (auto* controller = cat->GetComponent<platform::CharacterController>())
            controller->SetInputLocked(true);
    if (fov) fov->EndOfHitAnimation();
}

void AnimationHandler::HitPlayerSound() {}

// --- Clean-ups called from code ---------------------------------------------------------------------------

void AnimationHandler::ResetBurgerAnimation() {
    DisableBurger();
    DisableEffect();
    DisableFire();
    EnableNormalMaterials();
    StopAndUnloop(TeacherLinks::GenericSource());
}

void AnimationHandler::ResetCakeAnimation() {
    DisableCake();
    CakeAnimationEnd();
    SetEffectActive(EyeStarParticle, false);
    SetEffectActive(LickSmugEmoji, false);
    SetEffectActive(DizzyParticles, false);
    if (auto* source = TeacherLinks::GenericSource()) source->Stop();
}

void AnimationHandler::ResetIronAnimation() {
    if (auto* source = TeacherLinks::GenericSource()) source->Stop();
    DisableIron();
    DisableFootIron();
    FaceReform();
    SetEffectActive(InjuredEmoji, false);
}

void AnimationHandler::ResetAnimatorState() {
    if (auto* a = teacherAnimator.Get()) a->SetInteger("State", 0);
}

void AnimationHandler::Register(platform::ContentRegistry& registry) {
    using H = AnimationHandler;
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
