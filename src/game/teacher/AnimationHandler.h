// The receiver of Miss Krumb's animation events: shows and hides the reaction props and effects, swaps her
// colours, plays the reaction sounds, counts the laps of the run reactions and hands the end of each reaction
// back to her state machine or to the catch.
#pragma once

#include "core/GameLayer.h"

#include "teacher/TeacherEffects.h"
#include "teacher/TeacherPropShows.h"
#include "teacher/TeacherRuns.h"

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <glm/glm.hpp>

#include <vector>

namespace platform {
class ContentRegistry;
class Animator;
class AudioSource;
class MeshShape;
}  // namespace platform

namespace tabby {

// Teacher() returns a plain pointer, so the name is enough here. A body that calls into
// AiLocomotion therefore belongs in a source file that includes its header, not inline in this
// class.
class AiLocomotion;

// The data lives here and much of the work elsewhere: an event arrives as a method call, and the
// one-line methods pass this component to static functions of TeacherEffects, TeacherPropShows or
// TeacherRuns, which work on its props, clips and counters. Those three headers are read before
// this class is defined, so they can name AnimationHandler but not use its members inline. Events
// without a body here are defined out of line.
class AnimationHandler : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    using ObjectHandle = platform::Handle<platform::SceneObject>;
    using Clip = platform::AudioClipPtr;

    // Resolve this and the prop handles below with Get() and test the result at the point of use,
    // since a handle can be empty.
    platform::Handle<platform::Animator> teacherAnimator;

    // Fire-burger power-up.
    ObjectHandle Burger, BurgerVFX;
    // A run is going on; cleared at the end of a chase and when a power-up hits.
    bool isAlreadyRunning = false;
    ObjectHandle Fire, BombEffect;
    platform::Handle<platform::MeshShape> Body;  // her dress, recoloured by the burger's blast
    // Colour components run from 0 to 1, so this is about 38, 31, 26 on a 0 to 255 scale: a
    // scorched, nearly black brown, fully opaque.
    glm::vec4 BodyBombMaterial{0.15f, 0.12f, 0.1f, 1.0f};
    // The dress's everyday bluish grey, about 140, 140, 153 of 255. It has to agree with how the
    // dress looks before the blast, or she comes out of the burger reaction in another colour.
    glm::vec4 BodyNormalMaterial{0.55f, 0.55f, 0.6f, 1.0f};
    Clip EatSound, BlastSound, BurgerScreamSound, BurgerSniffingSound, BurgerDrumSound, BurgerHitSound,
        BurgerFireSound;
    ObjectHandle BurgerEatEmoji, BurgerScaredEmoji;
    // Both lap counts are kept on the component because the helpers are static functions called
    // anew for an event: a number that has to last from one lap to the next needs a place here.
    int playCount = 0;    // laps of the fire-burger run: Run, Run, Blast
    int playCountGP = 0;  // laps of the burger and ketchup runs

    // Cake power-up.
    ObjectHandle CakeObject;
    platform::Handle<platform::MeshShape> CakeFace;
    glm::vec4 CakeFaceMaterial{0.95f, 0.85f, 0.9f, 1.0f};
    // A skin tone, about 245, 204, 176 of 255. It is a value of its own rather than a copy of the
    // face's colour, so a change to her skin has to be made here too.
    glm::vec4 NormalFaceAFterCake{0.96f, 0.8f, 0.69f, 1.0f};
    ObjectHandle CakeSplatter, DizzyParticles, EyeStarParticle;
    Clip CakeHitSound, CakeDizzyAudio, CakeLickAudio, WinkEyeSound, AfterCakeHitSound, SuspenseSound,
        AfterLickSound;
    ObjectHandle LickSmugEmoji;

    // Iron power-up.
    ObjectHandle IronObj, IronFootObj, InjuredEmoji, HitFaceVFX, FaceReformVFX, BangText;
    Clip IronHitSound, AfterIronHitSound, ScreamSound, ScreamSoundWhenRounding;

    // Costume voices.
    Clip bunnySound, cowGirlSound, TikTokGrannySound;

    // Anger.
    std::vector<ObjectHandle> earsParticles;
    ObjectHandle GroundHitParticles;
    Clip screamMissKrumb;

    // Bee hive.
    ObjectHandle beehiveHair, originalHair;

    // Slips and water.
    Clip slipSound, fallSound, dizzySound;
    ObjectHandle waterSplashfx, waterCovering;

    // Plunger.
    ObjectHandle plungerOnMissKrumbFace;
    int plungerCount = 0;

    // Fart bomb.
    Clip fartSound, fartFallSound;
    ObjectHandle fartFx, fallSmokeFx;

    // Babble.
    std::vector<Clip> gibberishSounds;

    void Awake() override;

    // Events of every reaction.
    void RotateTowardsPlayer();
    void MovementStartAgain();
    void ActivePrankSound();
    // This and the other one-line events keep their names on this class, so whatever raises an
    // event needs to know the component and not which helper does the work.
    void PlayAngrySound() { TeacherEffects::PlayAngrySound(*this); }
    void EarsSmoke() { TeacherEffects::EarsSmoke(*this); }
    void PlayAngryShot() { TeacherEffects::PlayAngryShot(*this); }
    void GroundHitAngryparticles() { TeacherEffects::GroundHitAngryparticles(*this); }
    void SpawnAngryEmoji() { TeacherEffects::SpawnAngryEmoji(*this); }
    void SpawnLaughEmoji() { TeacherEffects::SpawnLaughEmoji(*this); }
    void EndofDiscoDance();
    void ToggleHairs() { TeacherEffects::ToggleHairs(*this); }
    void ToggleHairsReverse() { TeacherEffects::ToggleHairsReverse(*this); }
    void EndBeeHive();
    // The number is handed on as it comes, and TeacherEffects decides what it selects. The same
    // goes for the numbers of BurgerEatSound, CakeSound and PlayIronHitSound in TeacherPropShows,
    // so a new numbering has to be made in the helper and in the events together.
    void PlaySlippingSounds(int i) { TeacherEffects::PlaySlippingSounds(*this, i); }
    void ActiveWaterSplash() { TeacherEffects::ActiveWaterSplash(*this); }
    void DeactiveWaterSplash() { TeacherEffects::DeactiveWaterSplash(*this); }
    // An int here, where SetFartSound and SetFallSound take a bool; it is passed along unchanged,
    // and TeacherEffects decides how to read it.
    void SetWaterCoverStatus(int isToON) { TeacherEffects::SetWaterCoverStatus(*this, isToON); }
    void DisableWaterCovering() { TeacherEffects::DisableWaterCovering(*this); }
    void RestartMissKrumb();
    void SetFartSound(bool stat) { TeacherEffects::SetFartSound(*this, stat); }
    void SetFallSound(bool stat) { TeacherEffects::SetFallSound(*this, stat); }
    void PlayKidFartFall() { TeacherEffects::PlayKidFartFall(*this); }
    void StartFartEffect() { TeacherEffects::StartFartEffect(*this); }
    void EndFartEffect() { TeacherEffects::EndFartEffect(*this); }
    void EnableFallSmokeEffect() { TeacherEffects::EnableFallSmokeEffect(*this); }
    void DisableFallSmokeEffect() { TeacherEffects::DisableFallSmokeEffect(*this); }
    void SetGibberishSound(bool stat) { TeacherEffects::SetGibberishSound(*this, stat); }
    void EnablePlunger() { TeacherRuns::EnablePlunger(*this); }
    void PlayPlungerRunAnimation() { TeacherRuns::PlayPlungerRunAnimation(*this); }
    void PlayKetchupRunAnimation() { TeacherRuns::PlayKetchupRunAnimation(*this); }
    void EnableBurger() { TeacherPropShows::EnableBurger(*this); }
    void EnableBurgerParticle() { TeacherPropShows::EnableBurgerParticle(*this); }
    void EnableFire() { TeacherPropShows::EnableFire(*this); }
    void EnableDanceEmoji() { TeacherEffects::EnableDanceEmoji(*this); }
    void DisableDanceEmoji() { TeacherEffects::DisableDanceEmoji(*this); }
    void EnableScaredEmoji() { TeacherEffects::EnableScaredEmoji(*this); }
    void DisableScaredEmoji() { TeacherEffects::DisableScaredEmoji(*this); }
    void EnableBurgerEffect() { TeacherPropShows::EnableBurgerEffect(*this); }
    void EnableBurgerDrumSound() { TeacherPropShows::EnableBurgerDrumSound(*this); }
    void BurgerHitSFX() { TeacherPropShows::BurgerHitSFX(*this); }
    void FireParticlesSFX() { TeacherPropShows::FireParticlesSFX(*this); }
    void ScreamSoundRounding() { TeacherPropShows::ScreamSoundRounding(*this); }
    void BurgerEatSound(int i) { TeacherPropShows::BurgerEatSound(*this, i); }
    void PlayRunningAnimation() { TeacherRuns::PlayRunningAnimation(*this); }
    void PlayRunGPAnimation() { TeacherRuns::PlayRunGPAnimation(*this); }
    void GetRandomWayointtoRun(bool isKetchup) { TeacherRuns::GetRandomWayointtoRun(*this, isKetchup); }
    void DisableBurger() { TeacherPropShows::DisableBurger(*this); }
    void DisableEffect() { TeacherPropShows::DisableEffect(*this); }
    void DisableFire() { TeacherPropShows::DisableFire(*this); }
    void EnableNormalMaterials() { TeacherPropShows::EnableNormalMaterials(*this); }
    void OnFaceHit() { TeacherPropShows::OnFaceHit(*this); }
    void LickFace() { TeacherPropShows::LickFace(*this); }
    void Wink() { TeacherPropShows::Wink(*this); }
    void EnableCake() { TeacherPropShows::EnableCake(*this); }
    void EnableEmojiCake() { TeacherPropShows::EnableEmojiCake(*this); }
    void CakeSound(int i) { TeacherPropShows::CakeSound(*this, i); }
    void DisableCake() { TeacherPropShows::DisableCake(*this); }
    void CakeAnimationEnd() { TeacherPropShows::CakeAnimationEnd(*this); }
    void EnableIron() { TeacherPropShows::EnableIron(*this); }
    void EnableFootIron() { TeacherPropShows::EnableFootIron(*this); }
    void DisableIron() { TeacherPropShows::DisableIron(*this); }
    void DisableFootIron() { TeacherPropShows::DisableFootIron(*this); }
    void PlayIronHitSound(int i) { TeacherPropShows::PlayIronHitSound(*this, i); }
    void IronHitFace() { TeacherPropShows::IronHitFace(*this); }
    void IronHitFoot() { TeacherPropShows::IronHitFoot(*this); }
    void FaceReform() { TeacherPropShows::FaceReform(*this); }
    void EnableTeacherSlapTrigger();
    void EndofAbilityAnimationUsedAsPerNeed();
    void CatScratchSFX();
    void AttackAnimationComplete();
    void PlayBunnySound();
    void PlayCowGirlSound();
    void PlayTikTokSound();
    void EndOfHit();
    void HitPlayerSound();

    // Called by the kids and the catch to put a reaction's leftovers away.
    void ResetBurgerAnimation() { TeacherPropShows::ResetBurgerAnimation(*this); }
    void ResetCakeAnimation() { TeacherPropShows::ResetCakeAnimation(*this); }
    void ResetIronAnimation() { TeacherPropShows::ResetIronAnimation(*this); }
    // FieldOfView::LevelFailed calls this when the cat returns to play. It looks for this
    // component on the teacher's NormalModel object itself, so moving the component to a child or
    // parent would quietly skip the reset.
    void ResetAnimatorState();

  private:
    // The helpers stand outside the class; without friendship they could use the public props and
    // clips but not Teacher() or PlayCostumeVoice().
    friend class TeacherEffects;
    friend class TeacherPropShows;
    friend class TeacherRuns;
    AiLocomotion* Teacher() const;
    void PlayCostumeVoice(const Clip& clip);
};

}  // namespace tabby
