// A kid's walking loop, its counters and runs, and its rag doll's bones.
#include "kids/AiLocomotionKid.h"

#include "core/GameManager.h"
#include "core/MissKrumb.h"
#include "core/WayPoint.h"
#include "kids/KidHitReaction.h"
#include "kids/KidLinks.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Registry.h"
#include "platform/graphics/Camera.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Engine.h"
#include "platform/tween/Tween.h"

namespace tabby {

namespace {
constexpr float kRunSpeed = 2.0f;            // m/s in a panic run
constexpr float kArrivalDistance = 0.1f;     // metres left on a walk that count as arrived
constexpr float kRunTargetDistance = 1.0f;   // metres left on a run leg before the next target
constexpr float kTaskTurnSeconds = 0.25f;    // turning to the waypoint's heading
constexpr float kCounterWalkSpeed = 0.75f;   // m/s to a queue point, and the animator's "Speed"
constexpr float kCounterTurnSeconds = 0.1f;  // turning to the way out of a queue
constexpr double kLeaveQueueSeconds = 1.5;   // after walking off, the kid leaves the queue
constexpr double kTalkSeconds = 30.0;
constexpr double kSearchSeconds = 2.967;  // the look-around before walking on
constexpr float kTurnToCatSeconds = 1.0f;
constexpr float kMovementAgainDelay = 0.5f;
// Rag-doll launches: impulses in N·s per bone, torque impulses in N·m·s per bone.
constexpr float kLaunchForward = 10.0f;
constexpr float kLaunchUp = 15.0f;
constexpr float kLaunchTorque = 5.0f;
constexpr float kCustomLaunchTorque = 10.0f;

platform::AudioClipPtr RandomClip(platform::Engine& engine,
                                  const std::vector<platform::AudioClipPtr>& clips) {
    if (clips.empty()) return nullptr;
    return clips[static_cast<size_t>(engine.random().RangeInt(0, static_cast<int>(clips.size())))];
}

// A rotation that faces `to` from `from` on the floor's plane; false when the two stand on one spot.
bool FlatLook(const glm::vec3& from, const glm::vec3& to, glm::quat& out) {
    glm::vec3 d = to - from;
    d.y = 0.0f;
    if (glm::dot(d, d) < 1e-8f) return false;
    out = platform::LookRotation(d);
    return true;
}

// The transforms of a list's live objects.
AiLocomotionKid::ObjectList LiveOnly(const AiLocomotionKid::ObjectList& list) {
    AiLocomotionKid::ObjectList out;
    for (auto& h : list)
        if (h) out.push_back(h);
    return out;
}
}  // namespace

KidHitReaction* AiLocomotionKid::hitReaction() const {
    if (auto* model = NormalModel.Get()) return model->GetComponent<KidHitReaction>();
    return nullptr;
}

WayPoint* AiLocomotionKid::CurrentWayPoint() const {
    if (currentLocation < 0 || currentLocation >= static_cast<int>(wayPointsData.size())) return nullptr;
    return wayPointsData[static_cast<size_t>(currentLocation)].Get();
}

void AiLocomotionKid::PlayState(std::string_view state) {
    if (auto* a = animator.Get()) a->Play(state);
}

void AiLocomotionKid::SetSpeedParameter(float value) {
    if (auto* a = animator.Get()) a->SetFloat("Speed", value);
}

void AiLocomotionKid::SetAgentStopped(bool stopped) {
    if (auto* agent = NavAgent.Get()) agent->isStopped = stopped;
}

void AiLocomotionKid::SetAgentRotationUpdates(bool on) {
    if (auto* agent = NavAgent.Get()) agent->updateRotation = on;
}

bool AiLocomotionKid::PlayerIsAttacking() const {
    return KidLinks::CatIsAttacking();
}

// --- Start and the walking loop ---------------------------------------------------------------------------

void AiLocomotionKid::Start() {
    if (!NavAgent) NavAgent = gameObject().GetComponent<platform::NavAgent>();
    if (!NormalModel)
        if (auto* body = gameObject().GetChild(0)) NormalModel = body->GetChild(0);
    if (!animator)
        if (auto* model = NormalModel.Get()) animator = model->GetComponent<platform::Animator>();
    RecordBonePoses();
    ToggleRigidBodies(true);
    audioSource = gameObject().GetComponent<platform::AudioSource>();
    wayPointsDataForRunning.clear();
    if (platform::SceneObject* parent = KidLinks::RunTargetsParent(gameObject())) {
        wayPointsDataForRunning.emplace_back(parent);
        for (auto* child : parent->children()) wayPointsDataForRunning.emplace_back(child);
    }
    StartKidAI();
}

void AiLocomotionKid::StartKidAI() {
    isReached = false;
    isStart = true;
    KidState = tabby::KidState::Walk;
    NormalBehaviour();
}

void AiLocomotionKid::NormalBehaviour() {
    // Back on its own round the kid is out of any line it was called to: its place there is let go, or a
    // kid restarted on its way to the head of a line (a blast's clean-up) would hold the place for good
    // and the line would call nobody else.
    isInQueue = false;
    isDancing = false;
    PlayState("Movement");
    SetNavMeshSpeed(navAgentSpeed);
    IsDistracted = false;
    StopAllCorroutinesOfAI();
    GetRandomWaypoint();
}

void AiLocomotionKid::GetRandomWaypoint() {
    if (isDancing) return;
    isReached = false;
    if (KidState != tabby::KidState::WalkingWithTray) KidState = tabby::KidState::Walk;
    if (IsDistracted) return;
    SetAgentRotationUpdates(true);
    // Leaving a table takes the kid's tray away with it; a waypoint the kid was still bound for (a restart
    // cut its walk short) is free again.
    if (WayPoint* previous = CurrentWayPoint()) {
        SetActive(previous->foodTray, false);
        if (previous->occupyingKid.Get() == &gameObject()) {
            previous->occupyingKid.Reset();
            previous->isOccupied = false;
        }
    }

    const int count = static_cast<int>(wayPointsData.size());
    if (count == 0) return;
    // A walk cut short by this choice arrives nowhere: the new one counts from its own start.
    isFirstTimeMoved = false;
    auto& random = engine().random();
    auto occupied = [&](int index) {
        WayPoint* w = wayPointsData[static_cast<size_t>(index)].Get();
        return w && w->isOccupied;
    };
    // With every waypoint taken, the last draw is shared.
    currentLocation = random.RangeInt(0, count);
    for (int redraws = 0; occupied(currentLocation) && redraws < count; ++redraws)
        currentLocation = random.RangeInt(0, count);

    platform::NavAgent* agent = NavAgent.Get();
    // While the cat scratches the kid stays where it is; it walks on once the scratch is over, rather than
    // standing there for good.
    if (PlayerIsAttacking()) {
        StartRoutine(WalkOnAfterTheScratch());
        return;
    }
    if (!agent || !agent->isOnNavMesh()) return;
    agent->isStopped = false;
    PlayState("Movement");
    if (isRandomRunning)
        SetNavMeshSpeed(kRunSpeed);
    else if (KidState == tabby::KidState::WalkingWithTray)
        SetNavMeshSpeed(navAgentSpeedWithTray);
    else
        SetNavMeshSpeed(navAgentSpeed);
    if (WayPoint* w = CurrentWayPoint()) {
        w->isOccupied = true;
        w->occupyingKid = &gameObject();
    }
    if (!IsDistracted && gameObject().activeInHierarchy()) StartRoutine(WalkToWaypoint(0.0f));
}

platform::Routine AiLocomotionKid::WalkOnAfterTheScratch() {
    co_await platform::WaitUntil([this] { return !PlayerIsAttacking(); });
    GetRandomWaypoint();
}

platform::Routine AiLocomotionKid::WalkToWaypoint(float waitSeconds) {
    co_await platform::WaitSeconds(waitSeconds);
    platform::NavAgent* agent = NavAgent.Get();
    if (!agent || !agent->isActiveAndEnabled()) co_return;
    SetNavMeshSpeed(KidState == tabby::KidState::WalkingWithTray ? navAgentSpeedWithTray : navAgentSpeed);
    if (WayPoint* w = CurrentWayPoint()) agent->SetDestination(w->transform().position());
    agent->isStopped = false;
    isFirstTimeMoved = true;
}

void AiLocomotionKid::Update() {
    if (!isStart || isInQueue || isInWaterPuddle || wayPointsData.empty()) return;
    platform::NavAgent* agent = NavAgent.Get();
    if (!agent) return;
    SetSpeedParameter(glm::length(agent->velocity()));
    if (agent->pathPending() || isReached) return;
    const bool enabled = agent->isActiveAndEnabled();
    if (isRandomRunning) {
        if (enabled && agent->remainingDistance() < kRunTargetDistance) SetNewDestination();
        return;
    }
    if (enabled && agent->remainingDistance() < kArrivalDistance && isFirstTimeMoved) {
        IsDistracted = false;
        isDancing = false;
        if (startTalking) {
            PerformTalkingTask();
            startTalking = false;
        } else {
            performTaskonWaypointReached();
        }
        agent->isStopped = true;
        isFirstTimeMoved = false;
        agent->updateRotation = false;
    }
}

void AiLocomotionKid::TurnToWaypoint() {
    if (WayPoint* w = CurrentWayPoint()) StartRoutine(RotateKid(w->transform().rotation(), kTaskTurnSeconds));
}

platform::Routine AiLocomotionKid::RotateKid(glm::quat target, float seconds) {
    const glm::quat from = transform().rotation();
    float elapsed = 0.0f;
    while (elapsed < seconds) {
        co_await platform::NextFrame();
        elapsed += engine().clock().deltaTime();
        // A linear blend of the two rotations, like the kid's animation rig turns it.
        transform().SetRotation(glm::normalize(glm::lerp(from, target, glm::min(elapsed / seconds, 1.0f))));
    }
}

void AiLocomotionKid::performTaskonWaypointReached() {
    isReached = true;
    KidState = tabby::KidState::performTask;
    WayPoint* w = CurrentWayPoint();
    if (w) {
        TurnToWaypoint();
        SetAgentStopped(true);
        SetNavMeshSpeed(0.0f);
        PlayState(platform::EnumName(w->animationOnReach));
        w->PlayAudioClips();
        if (KidHitReaction* body = hitReaction(); body && body->isInCafe) {
            // At a table the tray goes from the kid's hands onto the table.
            if (auto* tray = body->inHandTray.Get(); tray && tray->activeSelf()) {
                SetActive(w->foodTray, true);
                tray->SetActive(false);
            }
        }
    }
    // A waypoint gone from the scene sends the kid on at once rather than leaving it standing for good.
    if (!IsDistracted) StartRoutine(GetRandomWayPointRoutine(w ? w->TaskTime : 0.0f));
}

void AiLocomotionKid::PerformTalkingTask() {
    KidState = tabby::KidState::performTask;
    TurnToWaypoint();
    SetAgentStopped(true);
    SetNavMeshSpeed(0.0f);
    // Two talking gestures, picked by a draw from 0 to 10.
    PlayState(engine().random().RangeInt(0, 11) % 2 == 1 ? "Task17" : "Task5");
    StartRoutine(GetRandomWayPointRoutine(static_cast<float>(kTalkSeconds)));
}

platform::Routine AiLocomotionKid::GetRandomWayPointRoutine(float seconds) {
    co_await platform::WaitSeconds(seconds);
    if (WayPoint* w = CurrentWayPoint()) {
        w->occupyingKid.Reset();
        w->isOccupied = false;
    }
    GetRandomWaypoint();
}

// --- Panic runs --------------------------------------------------------------------------------------------

void AiLocomotionKid::SetNewDestination() {
    SetAgentStopped(false);
    const int count = static_cast<int>(wayPointsDataForRunning.size());
    // Entry 0 is never run to, so a list of fewer than two targets leaves the kid running on the spot.
    if (count < 2) return;
    randomWaypoint = wayPointsDataForRunning[static_cast<size_t>(engine().random().RangeInt(1, count))];
    if (!isRandomRunning) PlayState("Movement");
    if (auto* target = randomWaypoint.Get())
        if (auto* agent = NavAgent.Get()) agent->SetDestination(target->transform().position());
}

void AiLocomotionKid::GetRandomWaypointForBurgerEndRun(bool isKetchup, bool isMicrowaveBlast,
                                                       bool isSodaBlast, bool isPlungerRun,
                                                       bool isSandBlast) {
    if (isRandomRunning) return;
    if (GameManager* gm = KidLinks::Controller()) {
        if (isKetchup || isPlungerRun) wayPointsDataForRunning = LiveOnly(gm->AICafeKids);
        if (isMicrowaveBlast) wayPointsDataForRunning = LiveOnly(gm->microwaveBlastWayPoints);
        if (isSodaBlast) wayPointsDataForRunning = LiveOnly(gm->sodaBlastWayPoints);
        if (isSandBlast) wayPointsDataForRunning = LiveOnly(gm->sandBlastWayPoints);
    }
    isRandomRunning = true;
    KidState = tabby::KidState::BurgerRun;
    isReached = false;
    SetAgentRotationUpdates(true);
    currentLocation = engine().random().RangeInt(0, static_cast<int>(wayPointsDataForRunning.size()));
    SetNavMeshSpeed(kRunSpeed);
    SetNewDestination();
}

void AiLocomotionKid::AnimateOnHit() {
    // Once the level is won the kids keep running through the celebration.
    if (KidLinks::AllTasksCompleted()) return;
    PlayState("Movement");
    isRandomRunning = false;
}

// --- Queues ------------------------------------------------------------------------------------------------

void AiLocomotionKid::MoveToFoodCounter(platform::SceneObject* destinationPoint) {
    if (!destinationPoint) return;
    StopAllCorroutinesOfAI();
    KidState = tabby::KidState::Walk;
    IsDistracted = true;
    // The walk this call cuts short arrives nowhere: let out of the line by anything but the counter's
    // own send-off (a food fight, a hit), the kid would take the place in the line, where its agent has
    // nothing left to walk, for its waypoint, and stand at its task there.
    isFirstTimeMoved = false;
    SetAgentStopped(false);
    SetAgentRotationUpdates(true);
    PlayState("Movement");
    SetSpeedParameter(kCounterWalkSpeed);
    SetNavMeshSpeed(kCounterWalkSpeed);
    if (auto* agent = NavAgent.Get()) agent->SetDestination(destinationPoint->transform().position());
}

platform::Routine AiLocomotionKid::MoveFromFoodCounter(
    float timeDelayFirst, float timeDelaySecond, platform::Handle<platform::SceneObject> destinationPoint) {
    return LeaveCounter(timeDelayFirst, timeDelaySecond, std::move(destinationPoint), true);
}

platform::Routine AiLocomotionKid::MoveFromVendingMachine(
    float timeDelayFirst, float timeDelaySecond, platform::Handle<platform::SceneObject> destinationPoint) {
    return LeaveCounter(timeDelayFirst, timeDelaySecond, std::move(destinationPoint), false);
}

platform::Routine AiLocomotionKid::LeaveCounter(float timeDelayFirst, float timeDelaySecond,
                                                platform::Handle<platform::SceneObject> destinationPoint,
                                                bool withTray) {
    // This runs on the queue point: the kid may be gone by the time it wakes.
    platform::Handle<AiLocomotionKid> self(this);
    co_await platform::WaitSeconds(timeDelayFirst);
    if (!self) co_return;
    glm::quat facing;
    if (auto* point = destinationPoint.Get();
        point && FlatLook(transform().position(), point->transform().position(), facing))
        platform::Tween::Rotate(transform(), facing, kCounterTurnSeconds);
    StopAllCorroutinesOfAI();
    SetNavMeshSpeed(0.0f);
    SetAgentStopped(true);
    SetSpeedParameter(0.0f);

    co_await platform::WaitSeconds(timeDelaySecond);
    if (!self) co_return;
    const float pace = withTray ? navAgentSpeedWithTray : navAgentSpeed;
    KidState = withTray ? tabby::KidState::WalkingWithTray : tabby::KidState::Walk;
    if (KidHitReaction* body = hitReaction()) SetActive(withTray ? body->inHandTray : body->inHandSoda, true);
    IsDistracted = false;
    if (auto* agent = NavAgent.Get(); agent && agent->isActiveAndEnabled()) {
        agent->isStopped = false;
        agent->updateRotation = true;
        PlayState("Movement");
        SetSpeedParameter(pace);
        SetNavMeshSpeed(pace);
        GetRandomWaypoint();
    }

    co_await platform::WaitSeconds(kLeaveQueueSeconds);
    if (!self) co_return;
    // Called to a place in a line again meanwhile (IsDistracted comes with the call), it stays in that one.
    if (!IsDistracted) isInQueue = false;
}

void AiLocomotionKid::SetNavMeshSpeed(float speeds) {
    if (auto* agent = NavAgent.Get()) agent->speed = speeds;
}

void AiLocomotionKid::StopAllCorroutinesOfAI() {
    StopAllRoutines();
    legCalls_.CancelAll();
}

// --- Rag doll ----------------------------------------------------------------------------------------------

void AiLocomotionKid::RecordBonePoses() {
    // The pose each bone keeps while animated, so a thrown rag doll can be put back together.
    bonePoses_.clear();
    for (auto& h : ragDollRigidBodies)
        if (auto* rb = h.Get())
            bonePoses_.push_back({h, rb->transform().localPosition(), rb->transform().localRotation()});
}

void AiLocomotionKid::ToggleRigidBodies(bool state) {
    // A kid whose walk has not started yet (the bag-pack pair) is thrown with the pose it stands in.
    if (!state && bonePoses_.empty()) RecordBonePoses();
    platform::Ragdoll* ragdoll = nullptr;
    if (auto* model = NormalModel.Get()) ragdoll = model->GetComponent<platform::Ragdoll>();
    bool wasPhysical = false;
    for (auto& h : ragDollRigidBodies)
        if (auto* rb = h.Get()) wasPhysical = wasPhysical || !rb->isKinematic;
    // The joints come and go with the physical state.
    if (ragdoll && ragdoll->physical() != !state) ragdoll->SetPhysical(!state);
    for (auto& h : ragDollRigidBodies) {
        auto* rb = h.Get();
        if (!rb) continue;
        if (state) {
            rb->SetVelocity(glm::vec3(0.0f));
            rb->SetAngularVelocity(glm::vec3(0.0f));
        }
        rb->SetKinematic(state);
        for (auto* c : rb->gameObject().GetComponents<platform::Collider>()) c->SetEnabled(!state);
    }
    // Back to the animated pose: the bones where the pose keeps them, whatever the fall did to them.
    if (state && wasPhysical)
        for (auto& pose : bonePoses_)
            if (auto* rb = pose.bone.Get()) {
                rb->transform().SetLocalPosition(pose.localPosition);
                rb->transform().SetLocalRotation(pose.localRotation);
            }
}

namespace {
// The same launch on every bone: an impulse and a torque impulse of random axis scaled by `torque`.
void LaunchBones(platform::Engine& engine, const std::vector<platform::Handle<platform::Rigidbody>>& bones,
                 const glm::vec3& impulse, float torque) {
    auto& random = engine.random();
    for (auto& h : bones) {
        auto* rb = h.Get();
        if (!rb) continue;
        rb->AddImpulse(impulse);
        glm::vec3 spin(random.RangeFloatInclusive(-1.0f, 1.0f), random.RangeFloatInclusive(-1.0f, 1.0f),
                       random.RangeFloatInclusive(-1.0f, 1.0f));
        rb->AddTorqueImpulse(spin * torque);
    }
}
}  // namespace

void AiLocomotionKid::AddForceToRagdollNew(float /*forwardForce*/, float /*upwardForce*/) {
    glm::vec3 forward, up;
    if (platform::Camera* cam = platform::Camera::Main(engine())) {
        forward = cam->transform().forward();
        up = cam->transform().up();
    } else {
        // No camera (a headless run without one): away from the cat, else backwards from the kid's facing.
        glm::vec3 away = -transform().forward();
        if (platform::SceneObject* cat = KidLinks::Cat()) {
            glm::vec3 d = transform().position() - cat->transform().position();
            d.y = 0.0f;
            if (glm::dot(d, d) > 1e-6f) away = glm::normalize(d);
        }
        forward = away;
        up = glm::vec3(0.0f, 1.0f, 0.0f);
    }
    LaunchBones(engine(), ragDollRigidBodies, forward * kLaunchForward + up * kLaunchUp, kLaunchTorque);
}

void AiLocomotionKid::AddForceToRagdollNewCustom(float forwardForce, float upwardForce) {
    platform::Transform& model = NormalModel ? NormalModel->transform() : transform();
    LaunchBones(engine(), ragDollRigidBodies, model.forward() * forwardForce + model.up() * upwardForce,
                kCustomLaunchTorque);
}

void AiLocomotionKid::AddForceToRagdollVendingMachine(float /*forwardForce*/, float /*upwardForce*/,
                                                      glm::vec3 directionToMoveTowards) {
    LaunchBones(engine(), ragDollRigidBodies,
                directionToMoveTowards * kLaunchForward + directionToMoveTowards * kLaunchUp, kLaunchTorque);
}

// --- Animation events --------------------------------------------------------------------------------------

void AiLocomotionKid::RotateTowardsPlayer() {
    platform::SceneObject* cat = KidLinks::Cat();
    glm::quat facing;
    auto done = [this] {
        KidState = tabby::KidState::GetHit;
        if (auto* a = animator.Get()) a->SetInteger("AngryReaction", engine().random().RangeInt(0, 2));
    };
    if (cat && FlatLook(transform().position(), cat->transform().position(), facing))
        platform::Tween::Rotate(transform(), facing, kTurnToCatSeconds).SetLink(*this).OnComplete(done);
    else
        done();
}

void AiLocomotionKid::MovementStartAgain() {
    legCalls_.Add(After(kMovementAgainDelay, [this] { AnimateOnHit(); }));
}

void AiLocomotionKid::EndofAbilitiesAnimation() {
    AnimateOnHit();
}

void AiLocomotionKid::StopAI() {
    KidState = tabby::KidState::Idle;
    IsDistracted = true;
    SetNavMeshSpeed(0.0f);
    SetAgentStopped(false);
    SetAgentRotationUpdates(true);
}

void AiLocomotionKid::performSearchingAnimation() {
    if (auto* a = animator.Get()) a->SetTrigger("LookAround");
    KidState = tabby::KidState::Idle;
    if (!IsDistracted)
        legCalls_.Add(After(static_cast<float>(kSearchSeconds), [this] { GetRandomWaypoint(); }));
    isReached = true;
}

void AiLocomotionKid::PlayHitAudio() {
    if (auto* source = audioSource.Get(); source && GettingHitAudio) source->PlayOneShot(GettingHitAudio);
}

void AiLocomotionKid::PlayAlertAudio() {
    if (auto* source = audioSource.Get())
        if (auto clip = RandomClip(engine(), AlertClips)) source->PlayOneShot(clip);
}

void AiLocomotionKid::EnableNormalModelBoxCollider() {
    if (MissKrumb* teacher = KidLinks::Teacher())
        if (auto* model = teacher->NormalModel.Get())
            if (auto* box = model->GetComponent<platform::BoxCollider>()) box->SetEnabled(true);
}

void AiLocomotionKid::Distracted(platform::SceneObject* /*pos*/) {
    StopAllCorroutinesOfAI();
    if (auto* agent = NavAgent.Get(); agent && !agent->enabled()) {
        agent->SetEnabled(true);
        if (auto* a = animator.Get()) a->SetInteger("Animator_States", 0);
    }
    SetAgentStopped(false);
    SetAgentRotationUpdates(true);
    if (auto* source = audioSource.Get()) {
        source->Stop();
        if (auto clip = RandomClip(engine(), ChaseClips)) source->PlayOneShot(clip);
    }
}

void AiLocomotionKid::Register(platform::ContentRegistry& registry) {
    using K = AiLocomotionKid;
    registry.Register<AiLocomotionKid>("AiLocomotionKid")
        .Field("KidState", &K::KidState)
        .Field("NavAgent", &K::NavAgent)
        .Field("wayPointsData", &K::wayPointsData)
        .Field("wayPointsDataForRunning", &K::wayPointsDataForRunning)
        .Field("animator", &K::animator)
        .Field("isReached", &K::isReached)
        .Field("currentLocation", &K::currentLocation)
        .Field("isFirstTimeMoved", &K::isFirstTimeMoved)
        .Field("audioSource", &K::audioSource)
        .Field("ChaseClips", &K::ChaseClips)
        .Field("AlertClips", &K::AlertClips)
        .Field("isStart", &K::isStart)
        .Field("isRandomRunning", &K::isRandomRunning)
        .Field("GettingHitAudio", &K::GettingHitAudio)
        .Field("NormalModel", &K::NormalModel)
        .Field("isDancing", &K::isDancing)
        .Field("soloDancing", &K::soloDancing)
        .Field("ragDollRigidBodies", &K::ragDollRigidBodies)
        .Field("IsDistracted", &K::IsDistracted)
        .Field("navAgentSpeed", &K::navAgentSpeed)
        .Field("navAgentSpeedWithTray", &K::navAgentSpeedWithTray)
        .Field("isKetchupHit", &K::isKetchupHit)
        .Field("isInWaterPuddle", &K::isInWaterPuddle)
        .Field("shouldClimbSlide", &K::shouldClimbSlide)
        .Field("isHorseRiding", &K::isHorseRiding)
        .Field("startTalking", &K::startTalking)
        .Field("isInQueue", &K::isInQueue)
        .Field("isBagPackKid", &K::isBagPackKid)
        .Field("randomWaypoint", &K::randomWaypoint)
        .Op("StartKidAI", &K::StartKidAI)
        .Op("GetRandomWaypoint", &K::GetRandomWaypoint)
        .Op("AnimateOnHit", &K::AnimateOnHit)
        .Op("MoveToFoodCounter", &K::MoveToFoodCounter)
        .Op("SetNavMeshSpeed", &K::SetNavMeshSpeed)
        .Op("StopAllCorroutinesOfAI", &K::StopAllCorroutinesOfAI)
        .Op("ToggleRigidBodies", &K::ToggleRigidBodies)
        .Op("RotateTowardsPlayer", &K::RotateTowardsPlayer)
        .Op("MovementStartAgain", &K::MovementStartAgain)
        .Op("EndofAbilitiesAnimation", &K::EndofAbilitiesAnimation)
        .Op("StopAI", &K::StopAI)
        .Op("performSearchingAnimation", &K::performSearchingAnimation)
        .Op("PlayHitAudio", &K::PlayHitAudio)
        .Op("PlayAlertAudio", &K::PlayAlertAudio)
        .Op("EnableNormalModelBoxCollider", &K::EnableNormalModelBoxCollider)
        .Op("Distracted", &K::Distracted);
}

}  // namespace tabby
