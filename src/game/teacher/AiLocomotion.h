// Miss Krumb's brain: her patrol over the waypoints, the 40 s walk to the cat, her reactions to pranks,
// the chase legs and the burger run, and her voice lines.
#pragma once

#include "core/GameLayer.h"

#include "core/GameTypes.h"
#include "core/MissKrumb.h"
#include "platform/audio/AudioClip.h"
#include "platform/content/ContentValues.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <functional>
#include <vector>

namespace platform {
class ContentRegistry;
class Animator;
class AudioSource;
class NavAgent;
}  // namespace platform

namespace tabby {

class Wardrobe;
class FieldOfView;
class PrankSound;
class WayPoint;

class AiLocomotion : public MissKrumb {
  public:
    static void Register(platform::ContentRegistry& registry);
    using ObjectHandle = platform::Handle<platform::SceneObject>;
    using ObjectList = std::vector<ObjectHandle>;

    // The live teacher (MissKrumb::instance) as the teacher's own type.
    static AiLocomotion* Live();

    tabby::TeacherState TeacherState = tabby::TeacherState::Idle;
    platform::Handle<platform::NavAgent> NavAgent;
    // Filled before the first frame: the patrol points of the chosen set and the burger-run targets.
    std::vector<platform::Handle<WayPoint>> wayPointsData;
    ObjectList wayPointsDataForRunning;
    platform::Handle<platform::Animator> animator;
    platform::Handle<Wardrobe> characterCostumeHandler;
    // Arrival has been handled: the per-frame arrival check waits for the next leg.
    bool isReached = false;
    ObjectList ObjectsToEnableOnFail, ObjectsToDisableOnFail;
    std::vector<float> TimeToEnableOnFail, TimeToDisableOnFail;  // seconds, by index of the lists above
    // A reaction is in progress: patrol steps are skipped.
    bool IsDistracted = false;
    // Indexes into wayPointsData (into the run list during a burger run).
    int currentLocation = -1;
    int nextLocation = -1;
    // A patrol destination has been issued and not yet reached.
    bool isFirstTimeMoved = false;
    platform::Handle<platform::AudioSource> audioSource;  // her voice
    std::vector<platform::AudioClipPtr> ChaseClips, AlertClips, angryClip;
    platform::Handle<PrankSound> Pranksound;
    ObjectHandle gb;   // holder of the patrol set in use
    ObjectHandle gb2;  // holder of the burger-run targets
    bool isStart = false;
    // Set for the first 0.2 s after each start: no arrival is handled then.
    bool revive = false;
    platform::Handle<FieldOfView> fieldOfView;
    bool isDelayCompletedOnAlert = false;
    // The catch: the figure held up in her right hand.
    ObjectHandle kidInsideHand;
    platform::TemplateRef kidInsideHandPrefab, kidAIInsideHandPrefab;
    ObjectHandle missKrumbRightHand;
    platform::AudioClipPtr GettingHitAudio, discodance, catchSound;
    float chaseTime = 8.0f;  // seconds: the longest a chase may last
    AbilityType hitAbility = AbilityType::None;
    ObjectHandle discoProps, teacherBeeHive, HitParticles, teacherSlapTrigger;
    ObjectHandle nonCafeWayPoints, cafeWayPoints, playAreaWayPoints, libraryWayPoints;
    ObjectHandle randomWaypoint;  // the current burger-run target

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartMissKrumb();
    void StopAI() override;
    void SetNavMeshSpeed(float speeds);

    // Prank reactions.
    void DistractedMissKrumbByPropSound(bool discoBallHit, bool beeHiveHit) override;
    void PlayMissKrumbKetchupHitReaction() override;
    void PlayMissKrumbPlungerReaction() override;
    void PlayMissKrumbFartLaunch() override;
    void MakeMissKrumbBananaSlipping() override;
    void MakeMissKrumbSlip(platform::SceneObject* slippingPos);
    void MakeMissKrumbSlipBanana(platform::SceneObject* slippingPos);
    void PlayDiscoDance() override;
    void DisableDiscoDance();
    void HitByAbilityItem(AbilityType ability) override;
    // Turns to the cat in 0.1 s; then the dance, the bee hive, or (neither) the hit's angry reaction.
    void RotateTowardsPlayer(bool isDiscoBall, bool isBeeHive);

    // The ends of a reaction: with a chase, or without.
    void AnimateOnHit();
    void AnimateOnHitNoChase();
    void RestartMissKrumbAfterFun();
    void MovementStartAgain();
    void EndofAbilitiesAnimation();

    void GetRandomWaypointForBurgerEndRun(bool isKetchup);
    void AfterChaseEndingScenerio();
    // One leg of the chase: after the cat (or the kid that slapped her) at running speed.
    void ChasePlayerToCaught();
    // The catch: halts her and says a catch line.
    void Distracted(platform::SceneObject* pos);

    void EnableDiscoProps();
    void DisableDiscoProps();
    void EnableBeeHive();
    void DisableBeeHive();
    // The hit box rests for 2 s after a reaction so one throw cannot hit twice.
    void ActiveNormalModel();
    void EnableNormalModelBoxCollider();
    void ActivationObjects();
    void DeActivationObjects();

    // Voice.
    void PlayHitAudio() override;
    void PlayAlertAudio() override;
    void PlayAngrySound();
    void PlayCatchSound();

    // A chase cause is set.
    bool HasChaseCause() const { return isHitByObjectByPlayer || IsBreakingItem || hitByAbility; }

    // The prank props' view of her.
    platform::SceneObject* PrankModel() override { return NormalModel.Get(); }
    bool UnderAbility() const override { return hitByAbility; }
    bool OnTheWarpath() const override { return HasChaseCause(); }
    void ScratchedHalt() override;
    void SlipInPuddle(platform::SceneObject* slipPos) override { MakeMissKrumbSlip(slipPos); }
    void SlipOnPencils(platform::SceneObject* slipPos) override { MakeMissKrumbSlipBanana(slipPos); }

  private:
    // What the current leg of her behaviour has scheduled (the next waypoint, the end of a reaction, the
    // objects of a catch); a halt, a catch or a restart cancels them together.
    platform::DelayedCalls legCalls_;

    void NormalBehaviour();
    void GetRandomWaypoint();
    void setwaypoint(int index);
    void ReviveCHECK();
    void performSearchingAnimation();
    void performTaskonWaypointReached();
    void DisablePreviousObjects();
    void PickRunTarget();
    // Cancels every routine and delayed call of this component, then stops her in place.
    void Halt();
    void TurnToCat(std::function<void()> then);
    void ChooseWaypointSet();
    WayPoint* WaypointAt(int index) const;
    platform::Routine MoveTowardWaypoint(float waitTime);
    platform::Routine MoveToPlayerEvery40Seconds();
    platform::Routine RotateTeacher(glm::quat target);
    platform::Routine CheckDisToCaughtPlayer();
};

}  // namespace tabby
