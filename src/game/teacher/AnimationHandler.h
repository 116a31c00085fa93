// The receiver of Miss Krumb's animation events: shows and hides the reaction props and effects, swaps her
// colours, plays the reaction sounds, counts the laps of the run reactions and hands the end of each reaction
// back to her state machine or to the catch.
#pragma once

#include "core/GameLayer.h"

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

class AiLocomotion;

class AnimationHandler : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    using ObjectHandle = platform::Handle<platform::SceneObject>;
    using Clip = platform::AudioClipPtr;

    platform::Handle<platform::Animator> teacherAnimator;

    // Fire-burger power-up.
    ObjectHandle Burger, BurgerVFX;
    // A run is going on; cleared at the end of a chase and when a power-up hits.
    bool isAlreadyRunning = false;
    ObjectHandle Fire, BombEffect;
    platform::Handle<platform::MeshShape> Body;  // her dress, recoloured by the burger's blast
    glm::vec4 BodyBombMaterial{0.15f, 0.12f, 0.1f, 1.0f};
    glm::vec4 BodyNormalMaterial{0.55f, 0.55f, 0.6f, 1.0f};
    Clip EatSound, BlastSound, BurgerScreamSound, BurgerSniffingSound, BurgerDrumSound, BurgerHitSound,
        BurgerFireSound;
    ObjectHandle BurgerEatEmoji, BurgerScaredEmoji;
    int playCount = 0;    // laps of the fire-burger run: Run, Run, Blast
    int playCountGP = 0;  // laps of the burger and ketchup runs

    // Cake power-up.
    ObjectHandle CakeObject;
    platform::Handle<platform::MeshShape> CakeFace;
    glm::vec4 CakeFaceMaterial{0.95f, 0.85f, 0.9f, 1.0f};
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
    void PlayAngrySound();
    void EarsSmoke();
    void PlayAngryShot();
    void GroundHitAngryparticles();
    void SpawnAngryEmoji();
    void SpawnLaughEmoji();
    void EndofDiscoDance();
    void ToggleHairs();
    void ToggleHairsReverse();
    void EndBeeHive();
    void PlaySlippingSounds(int i);
    void ActiveWaterSplash();
    void DeactiveWaterSplash();
    void SetWaterCoverStatus(int isToON);
    void DisableWaterCovering();
    void RestartMissKrumb();
    void SetFartSound(bool stat);
    void SetFallSound(bool stat);
    void PlayKidFartFall();
    void StartFartEffect();
    void EndFartEffect();
    void EnableFallSmokeEffect();
    void DisableFallSmokeEffect();
    void SetGibberishSound(bool stat);
    void EnablePlunger();
    void PlayPlungerRunAnimation();
    void PlayKetchupRunAnimation();
    void EnableBurger();
    void EnableBurgerParticle();
    void EnableFire();
    void EnableDanceEmoji();
    void DisableDanceEmoji();
    void EnableScaredEmoji();
    void DisableScaredEmoji();
    void EnableBurgerEffect();
    void EnableBurgerDrumSound();
    void BurgerHitSFX();
    void FireParticlesSFX();
    void ScreamSoundRounding();
    void BurgerEatSound(int i);
    void PlayRunningAnimation();
    void PlayRunGPAnimation();
    void GetRandomWayointtoRun(bool isKetchup);
    void DisableBurger();
    void DisableEffect();
    void DisableFire();
    void EnableNormalMaterials();
    void OnFaceHit();
    void LickFace();
    void Wink();
    void EnableCake();
    void EnableEmojiCake();
    void CakeSound(int i);
    void DisableCake();
    void CakeAnimationEnd();
    void EnableIron();
    void EnableFootIron();
    void DisableIron();
    void DisableFootIron();
    void PlayIronHitSound(int i);
    void IronHitFace();
    void IronHitFoot();
    void FaceReform();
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
    void ResetBurgerAnimation();
    void ResetCakeAnimation();
    void ResetIronAnimation();
    void ResetAnimatorState();

  private:
    AiLocomotion* Teacher() const;
    // One lap of a ketchup or burger run; the last one ends the run.
    void RunLap(bool isKetchup);
    // What the end of every run does: the slap trigger off, her colours and sound back, her chase or patrol
    // on.
    void HandBackAfterRun();
    void PlayCostumeVoice(const Clip& clip);
};

}  // namespace tabby
