// A kid's body: its reactions to thrown items, slaps, blasts, rides, slips, laughter and the food fight,
// the rag doll and the hand-back to the walking loop, the zone it stands in, the props in its hands and the
// small effects its animation clips switch.
#pragma once

#include "core/GameLayer.h"
#include "core/KidReactions.h"
#include "kids/KidEffects.h"
#include "kids/KidFoodFight.h"
#include "kids/KidRides.h"
#include "kids/KidRuns.h"

#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

namespace platform {
class ContentRegistry;
class Animator;
class AudioSource;
class MeshShape;
class NavAgent;
}  // namespace platform

namespace tabby {

class AiLocomotionKid;

class KidHitReaction : public KidReactions {
  public:
    static void Register(platform::ContentRegistry& registry);
    using ObjectHandle = platform::Handle<platform::SceneObject>;
    using ObjectList = std::vector<ObjectHandle>;

    platform::Handle<platform::Animator> anim;        // the model's, taken at start
    platform::Handle<AiLocomotionKid> kidLocomotion;  // among the parents, taken at start
    // Held objects; the tray, the bag, the think bubble and the play-area items may be absent.
    ObjectHandle inHandOpenBook, inHandTray, inHandSoda, inHandChalk, inHandCrayon;
    ObjectList inHandCar;  // the toy's pieces, shown together
    ObjectHandle inHandBag, inHandThinkBubble;
    ObjectHandle cryParticles;
    ObjectHandle earSmokeFx;  // with a particle burst
    ObjectHandle discoBallProps, beeHiveProp;
    ObjectHandle waterSplashfx, waterCovering;
    int playCountGP = 0;                                     // laps of the soda and sand runs, which share it
    platform::Handle<platform::AudioSource> kidAudioSource;  // the kid's voice
    platform::AudioClipPtr slipSound, dizzySound, ketchupSound;
    // Shown by an animation event while the kid slaps.
    ObjectHandle kidSlapTrigger;
    platform::Handle<platform::MeshShape> kidFace;
    glm::vec4 normalFaceMaterial{1.0f, 0.85f, 0.7f, 1.0f};  // the face's own colour
    bool isInCafe = false;
    bool isInPlayArea = false;
    // Food shown in hand and the food thrown in a food fight, in the same order.
    ObjectList inHandFoodItems, throwFoodItems;
    ObjectHandle throwPoint;
    ObjectHandle kidShadow;
    ObjectHandle countingStarsFx;
    platform::AudioClipPtr countingStarsSound;
    ObjectHandle plungerInFace;
    platform::AudioClipPtr plungerSound;
    ObjectHandle fartFx, fallSmokeFx;
    platform::AudioClipPtr fartSound, fartFallSound;
    std::vector<platform::AudioClipPtr> gibberishSounds;
    ObjectList playAreaItem;   // the sand bucket and its spade
    ObjectHandle directionAI;  // whom the food is thrown at
    int inHandItemIdx = 0;
    bool hasShadow = true;
    // Lap and step counters of the runs, the flail and the task safety net.
    int flailCount = 0, beeCount = 0, microwaveRunCount = 0, ketchupRunCount = 0, scaredRunCount = 0,
        taskCount = 0;

    void Start() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    // Direct hits.
    void OnHitReactionKid(bool isDiscoBall, bool isBeeHive) override;
    void OnKetchupHitReaction() override;
    void MoveKidToBananaSlipPosition() override { KidRides::MoveKidToBananaSlipPosition(*this); }
    void MakeKidCount() override;
    void KidPlungerHit() override;
    void KidFartBombReaction() override;
    void KidSneezeReaction() override;
    void OnColorBottleHit() override;
    void MarkKetchupHit() override;
    void LeaveQueue() override;
    void ThrowAsRagdoll(float force) override;
    void ReassembleAfterThrow() override;
    void OnSlapReaction();
    // The hand-backs to the walking loop.
    void RestartKidAI() override;
    void RestartAfterRagDollEffect() override;
    // Throws `kid` as a rag doll and brings it back 3 s later at the respawn point; nothing for null.
    void EnableRagdollForSlap(KidHitReaction* kid);
    void ToggleShadow(bool state);
    void SetWaterCoverStatus(bool isToON);

    // Props and scene events.
    void OnMicrowaveBlastReaction() override;
    void OnSandTubBlastReaction() override;
    void OnSodaBlast() override;
    void DanceIndiaDance() override;
    void EnableDiscoBall();
    void EnableBeeHive();
    void DisableDiscoBall();
    void DisableBeeHive();
    void MoveKidToSeeSawPosition(platform::SceneObject* seesawPos, platform::SceneObject* rotatePos) override {
        KidRides::MoveKidToSeeSawPosition(*this, seesawPos, rotatePos);
    }
    void MoveKidToSlide(platform::SceneObject* slidePos, platform::SceneObject* rotatePos) {
        KidRides::MoveKidToSlide(*this, slidePos, rotatePos);
    }
    void MoveKidToConfettiBlastPosition() override { KidRides::MoveKidToConfettiBlastPosition(*this); }
    void MoveKidToWaterSlipPosition(platform::SceneObject* slipPos) {
        KidRides::MoveKidToWaterSlipPosition(*this, slipPos);
    }
    void MoveKidToPencilSlipPosition(platform::SceneObject* slipPos) {
        KidRides::MoveKidToPencilSlipPosition(*this, slipPos);
    }
    // Every kid of the list but the last one (and this one) turns to this kid and laughs.
    void MakePassedKidsLaugh(const ObjectList& kids) { KidFoodFight::MakePassedKidsLaugh(*this, kids); }
    void StartFoodFight() override { KidFoodFight::StartFoodFight(*this); }

    // The props in hand, switched by the task states' prop handler.
    void ToggleInHandBook(bool state) { KidEffects::ToggleInHandBook(*this, state); }
    void ToggleInHandTray(bool state) { KidEffects::ToggleInHandTray(*this, state); }
    void ToggleInHandSoda(bool state) { KidEffects::ToggleInHandSoda(*this, state); }
    void ToggleInHandChalk(bool state) { KidEffects::ToggleInHandChalk(*this, state); }
    void ToggleInHandCrayone(bool state) { KidEffects::ToggleInHandCrayone(*this, state); }
    void ToggleInHandToy(bool state) { KidEffects::ToggleInHandToy(*this, state); }
    void ActivatePlayAreaItem(bool state) { KidEffects::ActivatePlayAreaItem(*this, state); }
    void ToggleInHandBag(bool state) { KidEffects::ToggleInHandBag(*this, state); }
    void ToggleThinkBubble(bool state) { KidEffects::ToggleThinkBubble(*this, state); }

    // Animation events.
    void KidWalkRestart();
    void ResetKidSpeed();
    void PlaySlipSound() { KidEffects::PlaySlipSound(*this); }
    void PlayDizzySound() { KidEffects::PlayDizzySound(*this); }
    void PlayKetchupSound() { KidEffects::PlayKetchupSound(*this); }
    void PlayScreamSound() { KidEffects::PlayScreamSound(*this); }
    void PlayFallSound() { KidEffects::PlayFallSound(*this); }
    void PlayKidFartFall() { KidEffects::PlayKidFartFall(*this); }
    void SetFartSound(bool state) { KidEffects::SetFartSound(*this, state); }
    void SetFallSound(bool state) { KidEffects::SetFallSound(*this, state); }
    void SetGibberishSound(bool state) { KidEffects::SetGibberishSound(*this, state); }
    void StartFartEffect() { KidEffects::StartFartEffect(*this); }
    void EndFartEffect() { KidEffects::EndFartEffect(*this); }
    void EnableFallSmokeEffect() { KidEffects::EnableFallSmokeEffect(*this); }
    void DisableFallSmokeEffect() { KidEffects::DisableFallSmokeEffect(*this); }
    void EnablePlungerProp() { KidEffects::EnablePlungerProp(*this); }
    void DisablePlungerProp() { KidEffects::DisablePlungerProp(*this); }
    void TurnCountingEffectOn() { KidEffects::TurnCountingEffectOn(*this); }
    void TurnCountingEffectOff() { KidEffects::TurnCountingEffectOff(*this); }
    void ActiveWaterSplash() { KidEffects::ActiveWaterSplash(*this); }
    void DeactiveWaterSplash() { KidEffects::DeactiveWaterSplash(*this); }
    void EnableCryParticles() { KidEffects::EnableCryParticles(*this); }
    void DisableCryParticles() { KidEffects::DisableCryParticles(*this); }
    void EnableEarSmokeFx() { KidEffects::EnableEarSmokeFx(*this); }
    void DisableEarSmokeFx() { KidEffects::DisableEarSmokeFx(*this); }
    void EnableSlapTrigger() { KidEffects::EnableSlapTrigger(*this); }
    void SpawnAngryEmoji() { KidEffects::SpawnAngryEmoji(*this); }
    void SpawnLaughEmoji() { KidEffects::SpawnLaughEmoji(*this); }
    void TurnOffFoodItem() { KidEffects::TurnOffFoodItem(*this); }
    // The runs' laps: each call counts one; the last lap ends the run and hands the kid back.
    void MicrowaveRunAnim() { KidRuns::MicrowaveRunAnim(*this); }
    void SandBlastRun() { KidRuns::SandBlastRun(*this); }
    void SodaBlastRun() { KidRuns::SodaBlastRun(*this); }
    void KetchupRunAnim() { KidRuns::KetchupRunAnim(*this); }
    void BeeHiveRunAnim() { KidRuns::BeeHiveRunAnim(*this); }
    void KidScaredRun() { KidRuns::KidScaredRun(*this); }
    void KidFlail() { KidRuns::KidFlail(*this); }
    void MakeKidsLaugh() { KidFoodFight::MakeKidsLaugh(*this); }
    void MoveOtherKidsToPos() { KidFoodFight::MoveOtherKidsToPos(*this); }
    void TurnOnFoodItem() { KidFoodFight::TurnOnFoodItem(*this); }
    void PlayFoodThrowAnimation() { KidFoodFight::PlayFoodThrowAnimation(*this); }
    void TurnOffRootMotion() { KidFoodFight::TurnOffRootMotion(*this); }

    platform::NavAgent* Agent() const;
    platform::SceneObject* Root() const;

    // The prank props' view of the kid.
    platform::SceneObject* PrankModel() override { return &gameObject(); }
    platform::SceneObject* PrankRoot() override { return Root(); }
    void PrankSlap() override { OnSlapReaction(); }
    void SlipInPuddle(platform::SceneObject* slipPos) override { MoveKidToWaterSlipPosition(slipPos); }
    void SlipOnPencils(platform::SceneObject* slipPos) override { MoveKidToPencilSlipPosition(slipPos); }
    void SlipOnBanana() override { MoveKidToBananaSlipPosition(); }
    void WalkDistractedTo(const glm::vec3& where, float speed) override;
    void HandBackFromPrank() override;
    bool InCafe() const override { return isInCafe; }
    bool InPlayArea() const override { return isInPlayArea; }
    bool SoloDancing() const override;
    void MarkInWaterPuddle() override;
    void MarkDancing() override;
    void ThrowByBlast(const glm::vec3& hipsImpulse) override;
    void ThrowBySodaCan(const glm::vec3& direction) override;
    void TumbleAsRagdoll(float forwardForce, float upwardForce) override;

  private:
    // The kid's walking loop: the one it was given, else the one among its parents.
    AiLocomotionKid* Locomotion() const;
    friend class KidEffects;
    friend class KidFoodFight;
    friend class KidRides;
    friend class KidRuns;
    // The hit sound and the kid's round stopped for a blast's reaction; `stopOnTheSpot` also halts its
    // walk.
    void BlastReaction(std::string_view trigger, bool stopOnTheSpot);
    // What every way back to the round undoes: the puddle, food, slap trigger, props and the reaction's
    // state; the generic sound stops when the music comes back on, or without it when
    // `stopGenericWithoutMusic`.
    void ClearReaction(bool stopGenericWithoutMusic);
    void DisableKidBeforeAction();
    // The kid's root turns (0.1 s) to face the cat horizontally, then `then` runs.
    void FacePlayerThen(void (KidHitReaction::*then)());
    // What the face-the-cat reactions do once turned.
    void CountingStart();
    void PlungerStart();
    void FartBombStart();
    void SneezeStart();
    void SetTrigger(std::string_view trigger);
    void PlayState(std::string_view state);
    void StopVoice();
    void SetBodyColour(const glm::vec4& colour);
    void RestoreBodyColour();
    // Puts a thrown rag doll back together: bones on the pose, animator, body and agent on.
    void ReassembleRagdoll();
    // What every throw by a prop starts with: shadow off, bones loose, agent, animator and body off.
    void LooseAsRagdoll();
    void MoveBeforeRestarting();
    platform::Routine SlapReactionEffect();
    platform::Routine DisableParentCapsuleAfterStep();
    platform::Routine RestartAfterRagdollIn(float seconds);
    platform::Routine ThrowFoodAfterRandomWait();

    platform::Handle<platform::MeshShape> body_;  // the first shape below the model: the one a colour paints
    glm::vec4 bodyColour_{1.0f};                  // its own colour, restored by a restart
};

}  // namespace tabby
