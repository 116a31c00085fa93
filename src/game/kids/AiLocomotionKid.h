// A kid's walking loop: from waypoint to waypoint of its area, the task animation and wait at each, talking,
// trays and sodas from the cafeteria counters, panic runs, and the holds other parts put the kid in.
#pragma once

#include "core/GameLayer.h"

#include "core/GameTypes.h"
#include "core/KidWalker.h"
#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string_view>
#include <utility>
#include <vector>

namespace platform {
class ContentRegistry;
class Animator;
class AudioSource;
class NavAgent;
class Rigidbody;
}  // namespace platform

namespace tabby {

class KidHitReaction;
class WayPoint;

class AiLocomotionKid : public KidWalker {
  public:
    static void Register(platform::ContentRegistry& registry);
    using ObjectHandle = platform::Handle<platform::SceneObject>;
    using ObjectList = std::vector<ObjectHandle>;

    // Informational, except WalkingWithTray, which sets the pace and survives the choice of a new waypoint.
    tabby::KidState KidState = tabby::KidState::Idle;
    platform::Handle<platform::NavAgent> NavAgent;
    // The waypoints of the kid's area, set in its group or by the level controller.
    std::vector<platform::Handle<WayPoint>> wayPointsData;
    void WalkRoute(std::vector<platform::Handle<WayPoint>> points) override {
        wayPointsData = std::move(points);
    }
    bool IsKetchupHit() const override { return isKetchupHit; }
    bool IsSoloDancing() const override { return soloDancing; }
    void MarkDistracted() override { IsDistracted = true; }
    // The current panic-run targets; entry 0 (the targets' parent) is never run to.
    ObjectList wayPointsDataForRunning;
    platform::Handle<platform::Animator> animator;
    // Standing at its waypoint: the per-frame arrival test is skipped.
    bool isReached = false;
    // Index into wayPointsData of the current waypoint; -1 before the first choice.
    int currentLocation = -1;
    // A walk to currentLocation was started and has not arrived yet.
    bool isFirstTimeMoved = false;
    platform::Handle<platform::AudioSource> audioSource;  // the root's, taken at start
    std::vector<platform::AudioClipPtr> ChaseClips, AlertClips;
    // Started: before that the per-frame update does nothing.
    bool isStart = false;
    bool isRandomRunning = false;  // a panic run is in progress
    platform::AudioClipPtr GettingHitAudio;
    ObjectHandle NormalModel;  // the model carrying the hit reaction and the animator
    bool isDancing = false;    // no new waypoint is chosen while dancing
    // Wears the disco or bee-hive prop: blasts and gathering props leave it alone.
    bool soloDancing = false;
    std::vector<platform::Handle<platform::Rigidbody>> ragDollRigidBodies;
    // Another part owns the kid: no new walk starts and the waypoint timer is not set.
    bool IsDistracted = false;
    float navAgentSpeed = 0.75f;         // m/s walking
    float navAgentSpeedWithTray = 1.0f;  // m/s walking with a tray
    bool isKetchupHit = false;           // never cleared: the cafeteria walk skips such a kid
    // Held in place by a reaction (slip, see-saw, slide, counting): the per-frame update does nothing.
    bool isInWaterPuddle = false;
    bool shouldClimbSlide = false;  // entered the slide's trigger
    bool isHorseRiding = false;     // on the see-saw or rocking horse: laughter leaves it alone
    bool startTalking = false;      // at the next arrival the kid talks instead of its task
    // Belongs to a queue: the per-frame update does nothing.
    bool isInQueue = false;
    bool isBagPackKid = false;
    ObjectHandle randomWaypoint;  // the current panic-run target

    void Start() override;
    void Update() override;

    // (Re)starts the walking loop: every hold but the queue and puddle ones is dropped.
    void StartKidAI();
    void GetRandomWaypoint();
    // A panic run among the targets the flags pick (the last ones when none is set), until AnimateOnHit.
    void GetRandomWaypointForBurgerEndRun(bool isKetchup, bool isMicrowaveBlast, bool isSodaBlast,
                                          bool isPlungerRun, bool isSandBlast);
    void AnimateOnHit();
    // The queues' calls: walk to a counter's point, then leave it with a tray or a soda. The leaving
    // routines are started by the queue point on itself, so stopping the kid's own routines spares them.
    void MoveToFoodCounter(platform::SceneObject* destinationPoint);
    platform::Routine MoveFromFoodCounter(float timeDelayFirst, float timeDelaySecond,
                                          platform::Handle<platform::SceneObject> destinationPoint);
    platform::Routine MoveFromVendingMachine(float timeDelayFirst, float timeDelaySecond,
                                             platform::Handle<platform::SceneObject> destinationPoint);
    void SetNavMeshSpeed(float speeds);
    void StopAllCorroutinesOfAI();

    // The rag doll: true follows the animated pose (bones kinematic, their colliders off), false lets
    // physics throw the bones.
    void ToggleRigidBodies(bool state);
    // Launches every bone away from the camera; the two forces are not used.
    void AddForceToRagdollNew(float forwardForce, float upwardForce);
    // Along the model's facing.
    void AddForceToRagdollNewCustom(float forwardForce, float upwardForce);
    // Along a given direction; the two forces are not used.
    void AddForceToRagdollVendingMachine(float forwardForce, float upwardForce,
                                         glm::vec3 directionToMoveTowards);

    // Animation events.
    void RotateTowardsPlayer();
    void MovementStartAgain();
    void EndofAbilitiesAnimation();
    void StopAI();
    void performSearchingAnimation();
    void PlayHitAudio();
    void PlayAlertAudio();
    void EnableNormalModelBoxCollider();
    void Distracted(platform::SceneObject* pos);

    KidHitReaction* hitReaction() const;
    WayPoint* CurrentWayPoint() const;

  private:
    // What the current leg of its behaviour has scheduled (the next waypoint, the end of a reaction, the
    // objects of a catch); a halt, a catch or a restart cancels them together.
    platform::DelayedCalls legCalls_;

    void NormalBehaviour();
    void performTaskonWaypointReached();
    void PerformTalkingTask();
    void SetNewDestination();
    void PlayState(std::string_view state);
    void SetSpeedParameter(float value);
    void SetAgentStopped(bool stopped);
    void SetAgentRotationUpdates(bool on);
    bool PlayerIsAttacking() const;
    platform::Routine WalkToWaypoint(float waitSeconds);
    platform::Routine WalkOnAfterTheScratch();
    platform::Routine GetRandomWayPointRoutine(float seconds);
    platform::Routine RotateKid(glm::quat target, float seconds);
    platform::Routine LeaveCounter(float timeDelayFirst, float timeDelaySecond,
                                   platform::Handle<platform::SceneObject> destinationPoint, bool withTray);
    void TurnToWaypoint();
    void RecordBonePoses();

    // Where each bone sits in the animated pose, so a rag doll can be put back together.
    struct BonePose {
        platform::Handle<platform::Rigidbody> bone;
        glm::vec3 localPosition{0.0f};
        glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    std::vector<BonePose> bonePoses_;
};

}  // namespace tabby
