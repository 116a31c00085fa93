// Miss Krumb's patrol, reactions, chase legs, burger run and voice.
#include "teacher/AiLocomotion.h"

#include "core/GameManager.h"
#include "core/LevelData.h"
#include "core/LevelManager.h"
#include "core/PrefManager.h"
#include "core/Wardrobe.h"
#include "core/WayPoint.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Engine.h"
#include "platform/tween/Tween.h"
#include "teacher/AnimationHandler.h"
#include "teacher/FieldOfView.h"
#include "teacher/PrankSound.h"
#include "teacher/TeacherLinks.h"

namespace tabby {

namespace {
// Drives Miss Krumb through TeacherState and a set of flags. On patrol GetRandomWaypoint picks a
// point, MoveTowardWaypoint sets her walking, and Update notices the arrival, runs the task there
// and so leads to the next pick. A reaction halts her, plays its animation and later reaches
// AnimateOnHit, which hands over to the field of view; ChasePlayerToCaught runs a timed chase leg,
// and AfterChaseEndingScenerio restarts the patrol. Pending steps are held as routines and in
// legCalls_, and Halt, NormalBehaviour, StopAI and Distracted cancel both.
constexpr float kWalkSpeed = 0.75f;         // m/s on patrol
constexpr float kChaseSpeed = 1.6f;         // m/s after the cat
constexpr float kRunSpeed = 3.0f;           // m/s on a burger run
constexpr float kArrivalDistance = 0.1f;    // metres left on a patrol leg that count as arrived
constexpr float kRunTargetDistance = 1.0f;  // metres left on a run leg before the next target
constexpr double kReviveSeconds = 0.2;      // after a start, no arrival is handled
constexpr double kMoveToCatSeconds = 40.0;
constexpr double kSearchSeconds = 2.967;   // the look-around before patrolling again
constexpr float kTaskTurnSeconds = 0.25f;  // turning to the waypoint's heading
constexpr float kCatTurnSeconds = 0.1f;    // turning to the cat at a reaction
constexpr float kSlipMoveSeconds = 0.5f;
constexpr double kChaseTimerDelay = 0.1;   // a chase leg's timer starts counting this much later
constexpr double kReactionEndDelay = 0.5;  // from the end of a reaction to its chase
constexpr double kHitBoxRestSeconds = 2.0;

platform::AudioClipPtr RandomClip(platform::Engine& engine,
                                  const std::vector<platform::AudioClipPtr>& clips) {
    // An empty list gives null, which the callers test before they play anything.
    if (clips.empty()) return nullptr;
    return clips[static_cast<size_t>(engine.random().RangeInt(0, static_cast<int>(clips.size())))];
}
}  // namespace

AiLocomotion* AiLocomotion::Live() {
    // The shared instance is typed as MissKrumb, so the cast yields null when there is none or
    // when it is of another class.
    return dynamic_cast<AiLocomotion*>(MissKrumb::instance.Get());
}

void AiLocomotion::Awake() {
    if (!MissKrumb::instance) MissKrumb::instance = this;
    if (!NavAgent) NavAgent = gameObject().GetComponent<platform::NavAgent>();
    TeacherLinks::Introduce(*this);
}

void AiLocomotion::OnDestroy() {
    // Another teacher may hold the instance, since Awake leaves a taken one alone; that one must
    // not be cleared here.
    if (MissKrumb::instance.Get() == this) MissKrumb::instance.Reset();
}

void AiLocomotion::Start() {
    TeacherLinks::Introduce(*this);
    if (auto* gm = TeacherLinks::Controller()) SetActive(gm->waypointHolder, true);
    if (auto* costumes = characterCostumeHandler.Get(); costumes && animator) {
        if (const CostumeData* worn = costumes->Costume(PrefManager::SelectedCostumeNumber()))
            animator->SetOverride(worn->animatorOverride.name);
    }
    // Has to come before StartMissKrumb, whose first leg is drawn from wayPointsData.
    ChooseWaypointSet();
    // An audio source on her own object takes the place of the one set in the scene.
    if (auto* own = gameObject().GetComponent<platform::AudioSource>()) audioSource = own;
    if (auto* fov = fieldOfView.Get()) fov->isAlert = false;
    StartMissKrumb();
}

void AiLocomotion::ChooseWaypointSet() {
    // The switch below copies these handles into gb, so they have to be found first.
    TeacherLinks::FindWaypointSets(*this);
    switch (LevelManager::PlayingRules().area) {
        case SchoolArea::Classrooms:
            gb = nonCafeWayPoints;
            break;
        case SchoolArea::Cafeteria:
            gb = cafeWayPoints;
            break;
        case SchoolArea::PlayArea:
            gb = playAreaWayPoints;
            break;
        case SchoolArea::Library:
            gb = libraryWayPoints;
            break;
    }

    // Emptied first, so a missing set leaves no points from an earlier choice, and the patrol then
    // has nowhere to go.
    wayPointsData.clear();
    if (auto* set = gb.Get())
        for (WayPoint* w : set->GetComponentsInChildren<WayPoint>(true)) wayPointsData.emplace_back(w);
    wayPointsDataForRunning.clear();
    if (auto* runs = gb2.Get()) {
        std::vector<platform::SceneObject*> stack{runs};
        // Depth-first, the holder first, as the scene lists them.
        while (!stack.empty()) {
            platform::SceneObject* o = stack.back();
            stack.pop_back();
            wayPointsDataForRunning.emplace_back(o);
            // Children are pushed last to first so that they pop in scene order. A holder H with
            // children A and B, where A has a child A1, gives H, A, A1, B. PickRunTarget counts on
            // H being entry 0.
            for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(*it);
        }
    }
}

// --- Patrol
// -------------------------------------------------------------------------------------------------

void AiLocomotion::StartMissKrumb() {
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    if (auto* fov = fieldOfView.Get()) {
        fov->canSeePlayer = false;
        fov->isAlert = false;
    }
    if (auto* gm = TeacherLinks::Controller()) gm->isPlayerCaught = false;
    isReached = false;
    isStart = true;
    // Keeps Update from taking the fresh start for an arrival until ReviveCHECK clears it.
    revive = true;
    TeacherLinks::SetCatAttacking(false);
    TeacherState = tabby::TeacherState::Walk;
    // NormalBehaviour cancels the routines and planned calls, so the revive call and the 40-second
    // routine have to be added after it. Placed earlier they would be lost, and revive would stay
    // set and block arrivals.
    NormalBehaviour();
    legCalls_.Add(After(static_cast<float>(kReviveSeconds), [this] { ReviveCHECK(); }));
    StartRoutine(MoveToPlayerEvery40Seconds());
}

void AiLocomotion::NormalBehaviour() {
    // Must be down before GetRandomWaypoint, which gives up while she is distracted.
    IsDistracted = false;
    SetNavMeshSpeed(kWalkSpeed);
    // Old plans go before the new leg is started, or this would cancel that leg as well.
    StopAllRoutines();
    legCalls_.CancelAll();
    GetRandomWaypoint();
}

void AiLocomotion::ReviveCHECK() {
    revive = false;
}

platform::Routine AiLocomotion::MoveToPlayerEvery40Seconds() {
    for (;;) {
        co_await platform::WaitSeconds(kMoveToCatSeconds);
        platform::SceneObject* cat = TeacherLinks::Cat();
        // Changes the destination and nothing else: her state and chosen waypoint stay as they
        // were. It repeats every 40 s until the routines are stopped, and a round without a cat or
        // an agent is skipped.
        if (auto* agent = NavAgent.Get(); agent && cat) agent->SetDestination(cat->transform().position());
    }
}

void AiLocomotion::GetRandomWaypoint() {
    isReached = false;
    TeacherState = tabby::TeacherState::Walk;
    if (IsDistracted) return;
    // The arrival switched this off so that she could be turned by hand; walking needs it on
    // again.
    if (auto* agent = NavAgent.Get()) agent->updateRotation = true;
    currentLocation = nextLocation;
    const int count = static_cast<int>(wayPointsData.size());
    if (count > 0) {
        // A set of one point walks to the same point again.
        do {
            // Draws again until the point differs from the current one: with four points and
            // current 2, it ends on 0, 1 or 3.
            nextLocation = engine().random().RangeInt(0, count);
        } while (count > 1 && nextLocation == currentLocation);
    }
    // The next point is already chosen by now, but she doesn't set off while an ability holds her
    // or the cat is attacking.
    if (hitByAbility || TeacherLinks::CatIsAttacking()) return;
    if (auto* a = animator.Get()) a->Play("Movement");
    setwaypoint(nextLocation);
}

void AiLocomotion::setwaypoint(int index) {
    if (IsDistracted || !gameObject().activeInHierarchy()) return;
    WayPoint* point = WaypointAt(index);
    if (!point) return;
    // The wait belongs to the point she is about to walk to and is spent before she leaves.
    StartRoutine(MoveTowardWaypoint(point->waitTime));
}

platform::Routine AiLocomotion::MoveTowardWaypoint(float waitTime) {
    co_await platform::WaitSeconds(waitTime);
    // Agent and point are looked up after the wait, because either may have changed or gone in the
    // meantime.
    platform::NavAgent* agent = NavAgent.Get();
    WayPoint* point = WaypointAt(nextLocation);
    if (!agent || !agent->isActiveAndEnabled() || !point) co_return;
    agent->SetDestination(point->transform().position());
    agent->isStopped = false;
    // Tells Update that a leg is under way. Without it the short distance left from the previous
    // leg would count as an arrival.
    isFirstTimeMoved = true;
    // The arrival reads currentLocation for its task, so it has to name the point she is now
    // walking to.
    currentLocation = nextLocation;
}

WayPoint* AiLocomotion::WaypointAt(int index) const {
    // Covers an empty set too, where index 0 is already out of range.
    if (index < 0 || index >= static_cast<int>(wayPointsData.size())) return nullptr;
    return wayPointsData[static_cast<size_t>(index)].Get();
}

void AiLocomotion::Update() {
    if (!isStart) return;
    platform::NavAgent* agent = NavAgent.Get();
    if (auto* a = animator.Get()) a->SetFloat("Speed", agent ? glm::length(agent->velocity()) : 0.0f);
    // While a path is pending the remaining distance can't be relied on for the new leg, and after
    // an arrival isReached holds further checks until the next one starts.
    if (!agent || agent->pathPending() || isReached) return;
    // A burger run has no arrival: within 1 m of one target she is given another, and the return
    // skips the patrol handling.
    if (isRandomRunning) {
        if (agent->remainingDistance() < kRunTargetDistance) PickRunTarget();
        return;
    }
    // An arrival needs a leg that was really started, the start delay over and no thrown object
    // being reacted to. Otherwise standing within 0.1 m of an old destination would set off a
    // task.
    if (agent->isActiveAndEnabled() && agent->remainingDistance() < kArrivalDistance && isFirstTimeMoved &&
        !revive && !isHitByObjectByPlayer) {
        IsDistracted = false;
        // At the end of a chase leg she looks around; at the end of a patrol leg she does the
        // waypoint's task.
        if (TeacherState == tabby::TeacherState::ChasePropSound) {
            performSearchingAnimation();
        } else {
            performTaskonWaypointReached();
        }
        // She stays stopped until MoveTowardWaypoint or another leg clears this.
        agent->isStopped = true;
        isFirstTimeMoved = false;
        // Leaves her heading to RotateTeacher, which the agent's own turning would work against.
        agent->updateRotation = false;
    }
}

void AiLocomotion::performSearchingAnimation() {
    if (auto* a = animator.Get()) a->SetTrigger("LookAround");
    TeacherState = tabby::TeacherState::Idle;
    legCalls_.Add(After(static_cast<float>(kSearchSeconds), [this] { GetRandomWaypoint(); }));
    // Holds Update off during the look-around; GetRandomWaypoint clears it about three seconds
    // later.
    isReached = true;
}

void AiLocomotion::performTaskonWaypointReached() {
    isReached = true;
    TeacherState = tabby::TeacherState::performTask;
    // Stays zero when the waypoint can't be found, so she goes on without a task.
    float taskTime = 0.0f;
    if (WayPoint* point = WaypointAt(currentLocation)) {
        StartRoutine(RotateTeacher(point->transform().rotation()));
        // The animator state is played by the enumerator's name, so the two spellings have to
        // match.
        if (auto* a = animator.Get()) a->Play(platform::EnumName(point->animationOnReach));
        point->PlayAudioClips();
        taskTime = point->TaskTime;
    }
    legCalls_.Add(After(taskTime, [this] {
        // Reads currentLocation for the point just finished, so it runs before the next leg can
        // change it.
        DisablePreviousObjects();
        GetRandomWaypoint();
    }));
}

platform::Routine AiLocomotion::RotateTeacher(glm::quat target) {
    const glm::quat start = transform().rotation();
    float elapsed = 0.0f;
    while (elapsed < kTaskTurnSeconds) {
        elapsed += engine().clock().deltaTime();
        // The factor is capped at 1 so that the last step lands on the target: 0.125 s gives 0.5,
        // and an overshoot to 0.26 s still gives 1.
        transform().SetRotation(glm::slerp(start, target, std::min(elapsed / kTaskTurnSeconds, 1.0f)));
        co_await platform::NextFrame();
    }
}

void AiLocomotion::DisablePreviousObjects() {
    WayPoint* point = WaypointAt(currentLocation);
    Wardrobe* costumes = characterCostumeHandler.Get();
    if (!point || !costumes) return;
    const CostumeData* worn = costumes->Costume(PrefManager::SelectedCostumeNumber());
    if (!worn) return;
    // Two costumes have objects of their own at a waypoint; with another costume nothing is
    // switched off.
    if (worn->coustumeType == CoustumeTypes::TiktokGranny)
        for (auto& o : point->objectsToEnableForTitktokGranny) SetActive(o, false);
    else if (worn->coustumeType == CoustumeTypes::CowGirl)
        for (auto& o : point->objectsToEnableForCowGirl) SetActive(o, false);
}

void AiLocomotion::StopAI() {
    // The level is over: nothing she had planned may still send her walking or chasing.
    StopAllRoutines();
    legCalls_.CancelAll();
    TeacherState = tabby::TeacherState::Idle;
    // Makes GetRandomWaypoint and setwaypoint return early, so a late call from elsewhere can't
    // start a new leg.
    IsDistracted = true;
    // The zero speed is what holds her, since isStopped is cleared just below.
    SetNavMeshSpeed(0.0f);
    if (auto* agent = NavAgent.Get(); agent && agent->isOnNavMesh()) {
        agent->isStopped = false;
        agent->updateRotation = true;
    }
}

void AiLocomotion::SetNavMeshSpeed(float speeds) {
    if (auto* agent = NavAgent.Get()) agent->speed = speeds;
}

// --- Reactions
// ----------------------------------------------------------------------------------------------

void AiLocomotion::Halt() {
    // The common start of a reaction. It drops the leg, the chase and an earlier reaction's
    // pending recovery, so a second hit is followed by its own ending and not by the first one's.
    StopAllRoutines();
    legCalls_.CancelAll();
    IsDistracted = true;
    // She is held by zero speed while isStopped is cleared. Whatever moves her next must set the
    // speed again, as NormalBehaviour and ChasePlayerToCaught do.
    SetNavMeshSpeed(0.0f);
    if (auto* agent = NavAgent.Get()) {
        agent->isStopped = false;
        agent->updateRotation = true;
    }
}

void AiLocomotion::ScratchedHalt() {
    Halt();
    // Blocks arrivals in Update until AfterChaseEndingScenerio clears it.
    isHitByObjectByPlayer = true;
    // Has to follow Halt, which sets isStopped to false.
    if (auto* agent = NavAgent.Get()) agent->isStopped = true;
}

void AiLocomotion::TurnToCat(std::function<void()> then) {
    // The identity rotation, used when there is no cat or when the cat stands practically on her
    // spot and gives no direction.
    glm::quat target(1.0f, 0.0f, 0.0f, 0.0f);
    if (platform::SceneObject* cat = TeacherLinks::CatController()) {
        glm::vec3 to = cat->transform().position() - transform().position();
        // Dropping the height keeps her upright: an offset of (0, 1, 3) becomes (0, 0, 3) and then
        // the direction (0, 0, 1).
        to.y = 0.0f;
        if (glm::length(to) >= 0.00001f) target = platform::LookRotation(glm::normalize(to));
    }
    auto tween = platform::Tween::Rotate(transform(), target, kCatTurnSeconds).SetLink(*this);
    // An empty function is allowed and means a turn with nothing after it.
    if (then) tween.OnComplete(std::move(then));
}

void AiLocomotion::RotateTowardsPlayer(bool isDiscoBall, bool isBeeHive) {
    // The reaction starts when the 0.1 s turn is done, so she is facing the cat by then. If both
    // flags are set, the disco ball wins.
    TurnToCat([this, isDiscoBall, isBeeHive] {
        if (isDiscoBall) {
            isDelayCompletedOnAlert = false;
            EnableDiscoProps();
            if (auto* a = animator.Get()) a->SetTrigger("Dance");
        } else if (isBeeHive) {
            EnableBeeHive();
        } else {
            TeacherState = tabby::TeacherState::GetHit;
            isDelayCompletedOnAlert = false;
            // The upper bound is left out of the draw, so this picks reaction 0 or 1.
            if (auto* a = animator.Get()) a->SetInteger("AngryReaction", engine().random().RangeInt(0, 2));
        }
    });
}

void AiLocomotion::DistractedMissKrumbByPropSound(bool discoBallHit, bool beeHiveHit) {
    // Comes first because the branches below plan new calls and turns, which a later halt would
    // cancel in part.
    Halt();
    auto* gm = TeacherLinks::Controller();
    if (discoBallHit) {
        if (gm) gm->isObjectThrownByPlayer = false;
        RotateTowardsPlayer(true, false);
    } else if (beeHiveHit) {
        if (gm) gm->isObjectThrownByPlayer = false;
        // The animation starts at once, while the hive itself is shown after the turn, through
        // RotateTowardsPlayer.
        if (auto* a = animator.Get()) a->SetTrigger("BeeHive");
        RotateTowardsPlayer(false, true);
    } else if (!isHitByObjectByPlayer) {
        // A broken item: no hit animation, the chase starts after a moment.
        legCalls_.Add(After(static_cast<float>(kReactionEndDelay), [this] { AnimateOnHit(); }));
    } else {
        if (gm) gm->isObjectThrownByPlayer = false;
        if (auto* a = animator.Get()) a->SetTrigger("Hit");
        RotateTowardsPlayer(false, false);
    }
}

void AiLocomotion::PlayMissKrumbKetchupHitReaction() {
    Halt();
    if (auto* gm = TeacherLinks::Controller()) gm->isObjectThrownByPlayer = false;
    if (auto* a = animator.Get()) a->SetTrigger("KetchupReaction");
    // The ketchup animation already runs during the turn, so nothing is left for its end. The
    // plunger and fart reactions wait for the turn instead.
    TurnToCat({});
}

void AiLocomotion::PlayMissKrumbPlungerReaction() {
    Halt();
    if (auto* gm = TeacherLinks::Controller()) gm->isObjectThrownByPlayer = false;
    TurnToCat([this] {
        if (auto* a = animator.Get()) a->SetTrigger("PlungerHit");
    });
}

void AiLocomotion::PlayMissKrumbFartLaunch() {
    Halt();
    if (auto* gm = TeacherLinks::Controller()) gm->isObjectThrownByPlayer = false;
    TurnToCat([this] {
        if (auto* a = animator.Get()) a->SetTrigger("FartBomb");
    });
}

void AiLocomotion::MakeMissKrumbBananaSlipping() {
    if (auto* a = animator.Get()) a->SetTrigger("BananaSlip");
    Halt();
}

void AiLocomotion::MakeMissKrumbSlip(platform::SceneObject* slippingPos) {
    if (auto* a = animator.Get()) a->SetTrigger("WaterSlip");
    // She is moved to the slip point over half a second; with none given she slips where she
    // stands.
    if (slippingPos)
        platform::Tween::Move(transform(), slippingPos->transform().position(), kSlipMoveSeconds);
    Halt();
}

void AiLocomotion::MakeMissKrumbSlipBanana(platform::SceneObject* slippingPos) {
    if (auto* a = animator.Get()) a->SetTrigger("BananaSlip");
    if (slippingPos)
        platform::Tween::Move(transform(), slippingPos->transform().position(), kSlipMoveSeconds);
    Halt();
}

void AiLocomotion::PlayDiscoDance() {
    if (auto* voice = audioSource.Get()) {
        voice->clip = discodance;
        // The dance repeats until DisableDiscoDance ends it.
        voice->loop = true;
        voice->Play();
    }
}

void AiLocomotion::DisableDiscoDance() {
    if (auto* voice = audioSource.Get()) {
        // The same source speaks her chase and angry lines, which set a clip without touching
        // loop, so a flag left on would make them repeat.
        voice->loop = false;
        voice->Stop();
    }
}

void AiLocomotion::EnableDiscoProps() {
    SetActive(discoProps, true);
}
void AiLocomotion::DisableDiscoProps() {
    SetActive(discoProps, false);
}
void AiLocomotion::EnableBeeHive() {
    SetActive(teacherBeeHive, true);
}
void AiLocomotion::DisableBeeHive() {
    SetActive(teacherBeeHive, false);
}

// --- Ends of reactions, chase legs
// --------------------------------------------------------------------------

void AiLocomotion::MovementStartAgain() {
    TeacherLinks::SetMusicObjectActive(true);
    // An ability hit plans no chase here; EndofAbilitiesAnimation ends those through
    // AnimateOnHitNoChase. RestartMissKrumbAfterFun makes no such exception.
    if (!hitByAbility)
        legCalls_.Add(After(static_cast<float>(kReactionEndDelay), [this] { AnimateOnHit(); }));
}

void AiLocomotion::RestartMissKrumbAfterFun() {
    TeacherLinks::SetMusicObjectActive(true);
    legCalls_.Add(After(static_cast<float>(kReactionEndDelay), [this] { AnimateOnHit(); }));
}

void AiLocomotion::AnimateOnHit() {
    ActiveNormalModel();
    // With the tasks done she starts neither a chase nor a patrol, though her model and hit box
    // have been seen to above.
    if (TeacherLinks::AllTasksCompleted()) return;
    if (auto* a = animator.Get()) a->Play("Movement");
    isRandomRunning = false;
    if (auto* fov = fieldOfView.Get()) {
        // The field of view supplies the routine but it runs on this component, so Halt and the
        // other cancels here can stop it. Without a field of view she goes straight back to
        // patrol.
        StartRoutine(fov->TeacherChaseCatOnPropHit());
    } else {
        AfterChaseEndingScenerio();
    }
}

void AiLocomotion::AnimateOnHitNoChase() {
    ActiveNormalModel();
    if (TeacherLinks::AllTasksCompleted()) return;
    if (auto* a = animator.Get()) a->Play("Movement");
    isRandomRunning = false;
    if (auto* fov = fieldOfView.Get()) {
        // The counterpart of the chase in AnimateOnHit: the same clean-up, then the field of
        // view's routine without a chase.
        StartRoutine(fov->TeacherNoChaseCatOnPropHit());
    } else {
        AfterChaseEndingScenerio();
    }
}

void AiLocomotion::EndofAbilitiesAnimation() {
    AnimateOnHitNoChase();
}

void AiLocomotion::ActiveNormalModel() {
    // Her hit box rests for two seconds after a reaction, then the call below turns it back on.
    if (auto* model = NormalModel.Get())
        if (auto* box = model->GetComponent<platform::BoxCollider>()) box->SetEnabled(false);
    hitAbility = AbilityType::None;
    // Belongs to no component, so neither a halt, a catch nor a restart cancels the hit box's return.
    platform::Handle<AiLocomotion> self(this);
    // She may be gone when the two seconds are over, so the call goes through the handle and does
    // nothing if it yields null.
    engine().scheduler().Call(
        nullptr,
        [self] {
            if (auto* me = self.Get()) me->EnableNormalModelBoxCollider();
        },
        kHitBoxRestSeconds);
}

void AiLocomotion::EnableNormalModelBoxCollider() {
    if (auto* model = NormalModel.Get())
        if (auto* box = model->GetComponent<platform::BoxCollider>()) box->SetEnabled(true);
}

void AiLocomotion::ChasePlayerToCaught() {
    isRandomRunning = false;
    // This state is what makes Update end the leg with a look-around, and what HitByAbilityItem
    // checks to break off a chase.
    TeacherState = tabby::TeacherState::ChasePropSound;
    auto* gm = TeacherLinks::Controller();
    // With slapByAI set she heads for the kid's position, otherwise for the cat.
    platform::SceneObject* target = gm && gm->slapByAI ? gm->kidPos.Get() : TeacherLinks::Cat();
    SetNavMeshSpeed(kChaseSpeed);
    if (auto* agent = NavAgent.Get()) {
        // The position is taken once, so this leg goes to where the target stood and doesn't
        // follow it.
        if (target) agent->SetDestination(target->transform().position());
        agent->isStopped = false;
    }
    StartRoutine(CheckDisToCaughtPlayer());
}

platform::Routine AiLocomotion::CheckDisToCaughtPlayer() {
    // The clock starts after this delay, so a chaseTime of 5 s ends about 5.1 s after the leg
    // began.
    co_await platform::WaitSeconds(kChaseTimerDelay);
    const platform::Micros start = engine().clock().scaledNow();
    const platform::Micros length = platform::SecondsToMicros(chaseTime);
    while (engine().clock().scaledNow() - start < length) {
        // The cat within reach ends the timer without a restart, leaving the patrol from cutting
        // in on the catch.
        if (auto* fov = fieldOfView.Get(); fov && fov->PlayerIsInCollider) co_return;
        co_await platform::NextFrame();
    }
    // Looked at once more because the loop may end, or with a chaseTime of zero never run, without
    // seeing the last change.
    const bool caught = fieldOfView && fieldOfView->PlayerIsInCollider;
    if (!caught && HasChaseCause()) AfterChaseEndingScenerio();
}

void AiLocomotion::AfterChaseEndingScenerio() {
    // These flags go down before StartMissKrumb: hitByAbility would stop GetRandomWaypoint short
    // of a leg, and isHitByObjectByPlayer would keep Update from seeing the arrival.
    isHitByObjectByPlayer = false;
    hitByAbility = false;
    IsBreakingItem = false;
    if (auto* fov = fieldOfView.Get()) {
        // The chase sound goes off before the background music is asked for again.
        if (auto* chase = fov->_chaseAudioSource.Get()) chase->SetEnabled(false);
        TeacherLinks::SetGameplayMusic(fov->BgSound.Get(), true);
    }
    if (auto* model = NormalModel.Get())
        if (auto* handler = model->GetComponent<AnimationHandler>()) handler->isAlreadyRunning = false;
    isRandomRunning = false;
    // Cancels the remaining routines and planned calls on the way, the chase timer among them.
    StartMissKrumb();
}

void AiLocomotion::HitByAbilityItem(AbilityType ability) {
    // A running chase is closed first. Its ending resets flags and restarts the patrol, which
    // would otherwise cut into the ability's reaction.
    if (TeacherState == tabby::TeacherState::ChasePropSound) AfterChaseEndingScenerio();
    // The ability's reaction plays even over one she was already in.
    if (auto* model = NormalModel.Get())
        if (auto* handler = model->GetComponent<AnimationHandler>()) handler->isAlreadyRunning = false;
    // Three abilities are remembered; another one leaves hitAbility as it was. ActiveNormalModel
    // sets it back to None.
    if (ability == AbilityType::Cake || ability == AbilityType::Iron || ability == AbilityType::FireBurger)
        hitAbility = ability;
}

void AiLocomotion::GetRandomWaypointForBurgerEndRun(bool isKetchup) {
    // A run already under way is kept, so a second call changes neither its targets nor its speed.
    if (isRandomRunning) return;
    if (isKetchup) {
        // The kids are the run targets from now on, for the rest of the level.
        wayPointsDataForRunning.clear();
        if (auto* gm = TeacherLinks::Controller())
            for (auto& kid : gm->AIKids) wayPointsDataForRunning.push_back(kid);
    }
    isRandomRunning = true;
    TeacherState = tabby::TeacherState::BurgerRun;
    // If she was hit during a task this is still set, and Update would return before picking
    // further run targets.
    isReached = false;
    if (auto* agent = NavAgent.Get()) agent->updateRotation = true;
    currentLocation = nextLocation;
    nextLocation = engine().random().RangeInt(0, static_cast<int>(wayPointsDataForRunning.size()));
    SetNavMeshSpeed(kRunSpeed);
    PickRunTarget();
}

void AiLocomotion::PickRunTarget() {
    platform::NavAgent* agent = NavAgent.Get();
    if (!agent) return;
    // She may have been stopped by an arrival, and a new destination alone would not clear that.
    agent->isStopped = false;
    const int count = static_cast<int>(wayPointsDataForRunning.size());
    // Entry 0 is never a target: in the scene's own list it is the holder itself.
    if (count < 2) return;
    // With four entries this draws 1, 2 or 3. The same target may come up twice running; if she is
    // already within 1 m, Update simply draws again.
    randomWaypoint = wayPointsDataForRunning[static_cast<size_t>(engine().random().RangeInt(1, count))];
    if (auto* target = randomWaypoint.Get()) agent->SetDestination(target->transform().position());
}

// --- Catch and voice
// ----------------------------------------------------------------------------------------

void AiLocomotion::Distracted(platform::SceneObject* /*pos*/) {
    // Unlike Halt this leaves her speed alone; it silences her other lines and starts a chase
    // line.
    StopAllRoutines();
    legCalls_.CancelAll();
    if (auto* agent = NavAgent.Get()) {
        // The agent may have been switched off, and it has to be on before its settings below are
        // changed.
        if (!agent->enabled()) {
            agent->SetEnabled(true);
            if (auto* a = animator.Get()) a->SetInteger("Animator_States", 0);
        }
        agent->isStopped = false;
        agent->updateRotation = true;
    }
    IsDistracted = true;
    if (auto* dialogue = Pranksound.Get()) dialogue->StopAllSounds();
    if (auto* voice = audioSource.Get()) {
        // Whatever she was saying stops even when there is no chase line to replace it.
        voice->Stop();
        if (auto line = RandomClip(engine(), ChaseClips)) {
            voice->clip = line;
            voice->Play();
        }
    }
}

void AiLocomotion::PlayHitAudio() {
    // A one-shot plays over the current clip, whereas PlayAngrySound stops that clip and takes its
    // place.
    if (auto* voice = audioSource.Get(); voice && GettingHitAudio) voice->PlayOneShot(GettingHitAudio);
}

void AiLocomotion::PlayAlertAudio() {
    if (auto* voice = audioSource.Get())
        if (auto line = RandomClip(engine(), AlertClips)) voice->PlayOneShot(line);
}

void AiLocomotion::PlayAngrySound() {
    if (auto* voice = audioSource.Get()) {
        voice->Stop();
        if (auto line = RandomClip(engine(), angryClip)) {
            voice->clip = line;
            voice->Play();
        }
    }
}

void AiLocomotion::PlayCatchSound() {
    // Over the catch line she is still saying.
    if (auto* voice = audioSource.Get(); voice && catchSound) voice->PlayOneShot(catchSound);
}

void AiLocomotion::ActivationObjects() {
    for (size_t i = 0; i < ObjectsToEnableOnFail.size(); ++i) {
        // Delays are matched by position and a missing one counts as zero: three objects with
        // times 1 and 2 come on after 1, 2 and 0 s.
        float delay = i < TimeToEnableOnFail.size() ? TimeToEnableOnFail[i] : 0.0f;
        ObjectHandle target = ObjectsToEnableOnFail[i];
        // Held in legCalls_, so a later Distracted or Halt drops what hasn't been switched yet.
        // Call this after them, not before.
        legCalls_.Add(After(delay, [target] { SetActive(target, true); }));
    }
}

void AiLocomotion::DeActivationObjects() {
    for (size_t i = 0; i < ObjectsToDisableOnFail.size(); ++i) {
        float delay = i < TimeToDisableOnFail.size() ? TimeToDisableOnFail[i] : 0.0f;
        ObjectHandle target = ObjectsToDisableOnFail[i];
        // Follows the same pairing and the same cancelling as ActivationObjects.
        legCalls_.Add(After(delay, [target] { SetActive(target, false); }));
    }
}

void AiLocomotion::Register(platform::ContentRegistry& registry) {
    using A = AiLocomotion;
    // Members are bound to content by these strings, so renaming one in code does not rename its
    // entry. The chosen set and the two waypoint lists are left out because ChooseWaypointSet
    // fills them at the start.
    registry.Register<AiLocomotion>("AiLocomotion")
        .Field("TeacherState", &A::TeacherState)
        .Field("NavAgent", &A::NavAgent)
        .Field("animator", &A::animator)
        .Field("characterCostumeHandler", &A::characterCostumeHandler)
        .Field("ObjectsToEnableOnFail", &A::ObjectsToEnableOnFail)
        .Field("ObjectsToDisableOnFail", &A::ObjectsToDisableOnFail)
        .Field("TimeToEnableOnFail", &A::TimeToEnableOnFail)
        .Field("TimeToDisableOnFail", &A::TimeToDisableOnFail)
        .Field("audioSource", &A::audioSource)
        .Field("ChaseClips", &A::ChaseClips)
        .Field("AlertClips", &A::AlertClips)
        .Field("angryClip", &A::angryClip)
        .Field("Pranksound", &A::Pranksound)
        .Field("gb2", &A::gb2)
        .Field("fieldOfView", &A::fieldOfView)
        .Field("kidInsideHandPrefab", &A::kidInsideHandPrefab)
        .Field("kidAIInsideHandPrefab", &A::kidAIInsideHandPrefab)
        .Field("missKrumbRightHand", &A::missKrumbRightHand)
        .Field("GettingHitAudio", &A::GettingHitAudio)
        .Field("discodance", &A::discodance)
        .Field("catchSound", &A::catchSound)
        .Field("chaseTime", &A::chaseTime)
        .Field("NormalModel", &A::NormalModel)
        .Field("discoProps", &A::discoProps)
        .Field("teacherBeeHive", &A::teacherBeeHive)
        .Field("HitParticles", &A::HitParticles)
        .Field("AngryParticle", &A::AngryParticle)
        .Field("teacherSlapTrigger", &A::teacherSlapTrigger)
        .Field("nonCafeWayPoints", &A::nonCafeWayPoints)
        .Field("cafeWayPoints", &A::cafeWayPoints)
        .Field("playAreaWayPoints", &A::playAreaWayPoints)
        .Field("libraryWayPoints", &A::libraryWayPoints)
        .Op("StartMissKrumb", &A::StartMissKrumb)
        .Op("StopAI", &A::StopAI)
        .Op("SetNavMeshSpeed", &A::SetNavMeshSpeed)
        .Op("PlayMissKrumbKetchupHitReaction", &A::PlayMissKrumbKetchupHitReaction)
        .Op("PlayMissKrumbPlungerReaction", &A::PlayMissKrumbPlungerReaction)
        .Op("PlayMissKrumbFartLaunch", &A::PlayMissKrumbFartLaunch)
        .Op("MakeMissKrumbBananaSlipping", &A::MakeMissKrumbBananaSlipping)
        .Op("MakeMissKrumbSlip", &A::MakeMissKrumbSlip)
        .Op("MakeMissKrumbSlipBanana", &A::MakeMissKrumbSlipBanana)
        .Op("PlayDiscoDance", &A::PlayDiscoDance)
        .Op("DisableDiscoDance", &A::DisableDiscoDance)
        .Op("AnimateOnHit", &A::AnimateOnHit)
        .Op("AnimateOnHitNoChase", &A::AnimateOnHitNoChase)
        .Op("RestartMissKrumbAfterFun", &A::RestartMissKrumbAfterFun)
        .Op("MovementStartAgain", &A::MovementStartAgain)
        .Op("EndofAbilitiesAnimation", &A::EndofAbilitiesAnimation)
        .Op("GetRandomWaypointForBurgerEndRun", &A::GetRandomWaypointForBurgerEndRun)
        .Op("AfterChaseEndingScenerio", &A::AfterChaseEndingScenerio)
        .Op("ChasePlayerToCaught", &A::ChasePlayerToCaught)
        .Op("Distracted", &A::Distracted)
        .Op("EnableDiscoProps", &A::EnableDiscoProps)
        .Op("DisableDiscoProps", &A::DisableDiscoProps)
        .Op("EnableBeeHive", &A::EnableBeeHive)
        .Op("DisableBeeHive", &A::DisableBeeHive)
        .Op("ActiveNormalModel", &A::ActiveNormalModel)
        .Op("EnableNormalModelBoxCollider", &A::EnableNormalModelBoxCollider)
        .Op("ActivationObjects", &A::ActivationObjects)
        .Op("DeActivationObjects", &A::DeActivationObjects)
        .Op("PlayHitAudio", &A::PlayHitAudio)
        .Op("PlayAlertAudio", &A::PlayAlertAudio)
        .Op("PlayAngrySound", &A::PlayAngrySound)
        .Op("PlayCatchSound", &A::PlayCatchSound);
}

}  // namespace tabby
