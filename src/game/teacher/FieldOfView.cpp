// The teacher's catch volume, chase loop, catch sequence and respawn.
#include "teacher/FieldOfView.h"

#include "core/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/character/CharacterController.h"
#include "platform/content/Library.h"
#include "platform/content/Registry.h"
#include "platform/graphics/ParticleBurst.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Engine.h"
#include "teacher/AiLocomotion.h"
#include "teacher/AnimationHandler.h"
#include "teacher/TeacherLinks.h"

namespace tabby {

namespace {
constexpr double kLegInterval = 0.2;      // seconds between chase legs
constexpr double kKidChaseDelay = 3.0;    // extra wait before each leg after a kid's slap
constexpr float kWalkSpeed = 0.75f;       // m/s once a chase ends
constexpr double kGrabSeconds = 1.0;      // from the catch to the figure in her hand
constexpr float kParticleDelay = 0.5f;    // from the grab to the hit particles
constexpr float kParticleSeconds = 1.5f;  // the hit particles' life
constexpr float kFailDelay = 2.0f;        // from the end of the grab to the cat back in play
constexpr float kMusicVolumeAfterCatch = 0.75f;

// Leaves out the square root, which does not change which of two distances is larger: an offset of
// (3, 0, 4) gives 25 instead of 5. Compare the result with other squares, not with metres.
float SquaredDistance(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

}  // namespace

// Looks the teacher up on demand and keeps her: the stored handle first, then the link, then a
// parent of this object. While the handle is empty the search runs again at the next call, and the
// result can still be null, so callers test it.
AiLocomotion* FieldOfView::Teacher() {
    if (!locomotion) locomotion = TeacherLinks::Teacher();
    if (!locomotion) locomotion = gameObject().GetComponentInParent<AiLocomotion>();
    return locomotion.Get();
}

// Prefers the linked cat and falls back on the handle PlayAnimAndFailLevel stored before switching
// her off, so LevelFailed can bring her back even if the link finds nothing by then.
platform::SceneObject* FieldOfView::CaughtCat() {
    if (platform::SceneObject* cat = TeacherLinks::CatController()) return cat;
    return caughtCat_.Get();
}

void FieldOfView::Start() {
    if (auto* gm = TeacherLinks::Controller()) SetActive(gm->teacher, true);
    // The link replaces whatever handle was set before, even with an empty one; the call below is
    // made for its side effect, filling the gap from the parents. The collider and the music, in
    // contrast, keep a value that is already set.
    locomotion = TeacherLinks::Teacher();
    Teacher();
    if (!boxCollider) boxCollider = gameObject().GetComponent<platform::BoxCollider>();
    if (!BgSound) BgSound = TeacherLinks::GameplayMusic();
}

// --- Catch rules ----------------------------------------------------------------------------------------

void FieldOfView::OnTriggerEnter(platform::Collider& other) {
    AiLocomotion* teacher = Teacher();
    if (!teacher) return;
    auto* gm = TeacherLinks::Controller();
    const bool slapByAI = gm && gm->slapByAI;
    // A cat touching a walking or working teacher is safe: only a running chase catches.
    auto chasing = [&] {
        // All four must hold. PlayerIsInCollider keeps a second enter from starting the same catch
        // again, which matters because ChasePlayer provokes new enters on purpose.
        return teacher->HasChaseCause() && !teacher->isRandomRunning && !PlayerIsInCollider &&
               teacher->TeacherState == TeacherState::ChasePropSound;
    };
    platform::SceneObject& o = other.gameObject();
    // While a kid's slap is being chased, the cat may touch her without being caught.
    if (o.CompareTag("Player") && chasing() && !slapByAI) {
        PlayerIsInCollider = true;
        PlayerCaughtScenerio();
    }
    if (o.CompareTag("Bully") && chasing()) {
        // This does not set PlayerIsInCollider; further enters are refused once AlertBehaviour has
        // moved her out of ChasePropSound.
        aIIsInCollider = true;
        AICaughtScenerio();
    }
}

void FieldOfView::OnTriggerExit(platform::Collider& other) {
    // Both the catch test and the chase loop read this flag, so a cat that has left the volume can
    // be caught by a later enter.
    if (other.gameObject().CompareTag("Player")) PlayerIsInCollider = false;
}

// --- Chase loop -----------------------------------------------------------------------------------------

platform::Routine FieldOfView::TeacherChaseCatOnPropHit() {
    // The component may be destroyed while the routine waits, so this handle is tested after a
    // wait before any member is touched.
    platform::Handle<FieldOfView> self(this);
    for (;;) {
        if (!self) co_return;
        AiLocomotion* teacher = Teacher();
        if (!teacher) co_return;
        if (!teacher->HasChaseCause()) {
            EndChase();
            // Leaves without EndChase: the catch has already stopped the chase sound and her
            // movement, and walking on would undo that.
            co_return;
        }
        // A catch is under way.
        if (PlayerIsInCollider) co_return;
        co_await platform::WaitSeconds(kLegInterval);
        if (!self) co_return;
        // Read anew on every turn, so the slower pace starts and stops with the flag: 0.2 + 3.0 =
        // 3.2 s between legs after a kid's slap, 0.2 s otherwise.
        if (auto* gm = TeacherLinks::Controller(); gm && gm->slapByAI) {
            co_await platform::WaitSeconds(kKidChaseDelay);
            if (!self) co_return;
        }
        ChasePlayer();
    }
}

platform::Routine FieldOfView::TeacherNoChaseCatOnPropHit() {
    platform::Handle<FieldOfView> self(this);
    // Puts the end off by a frame, so the caller finishes its own work before her speed, music and
    // state change.
    co_await platform::NextFrame();
    if (self) EndChase();
}

// The common end of both routines above. Walking speed is set before AfterChaseEndingScenerio, so
// whatever she does next does not begin at chase speed; without a teacher the sounds are still
// switched over.
void FieldOfView::EndChase() {
    if (auto* chase = _chaseAudioSource.Get()) chase->SetEnabled(false);
    AiLocomotion* teacher = Teacher();
    if (teacher) teacher->SetNavMeshSpeed(kWalkSpeed);
    TeacherLinks::SetGameplayMusic(BgSound.Get(), true);
    if (teacher) teacher->AfterChaseEndingScenerio();
}

void FieldOfView::ChasePlayer() {
    if (AiLocomotion* teacher = Teacher()) teacher->ChasePlayerToCaught();
    // Off and on again: a cat already inside the volume raises a fresh enter at the next physics step.
    if (auto* box = boxCollider.Get()) {
        box->SetEnabled(false);
        box->SetEnabled(true);
    }
}

// --- The catch ------------------------------------------------------------------------------------------

void FieldOfView::PlayerCaughtScenerio() {
    if (auto* gm = TeacherLinks::Controller()) gm->isPlayerCaught = true;
    AlertBehaviour(TeacherLinks::Cat());
}

void FieldOfView::AICaughtScenerio() {
    auto* gm = TeacherLinks::Controller();
    AlertBehaviour(gm ? gm->kidPos.Get() : nullptr);
}

// The shared start of both catches: it marks the state, turns her to the target, silences the
// chase and halts her, then leaves the timed part to a routine and returns at once. Without a
// target nothing happens.
void FieldOfView::AlertBehaviour(platform::SceneObject* target) {
    if (!target) return;
    auto* gm = TeacherLinks::Controller();
    if (gm && !gm->slapByAI) gm->isPlayerCaught = true;
    AiLocomotion* teacher = Teacher();
    if (teacher) teacher->isReached = true;
    // Leaving ChasePropSound is what makes the catch test in OnTriggerEnter fail from here on.
    if (auto* live = AiLocomotion::Live()) live->TeacherState = TeacherState::CaughtPlayer;
    isAlert = true;
    canSeePlayer = true;
    WasDistracted = true;
    if (teacher) teacher->Distracted(target);
    if (auto* chase = _chaseAudioSource.Get()) chase->Stop();
    if (teacher) {
        teacher->SetNavMeshSpeed(0.0f);
        if (auto* agent = teacher->NavAgent.Get(); agent && agent->isActiveAndEnabled())
            agent->isStopped = true;
    }
    StartRoutine(PlayAnimAndFailLevel());
}

platform::Routine FieldOfView::PlayAnimAndFailLevel() {
    auto* gm = TeacherLinks::Controller();
    // Taken once, before the wait, so a change of slapByAI during that second cannot mix the kid's
    // branch with the cat's.
    const bool kidCaught = gm && gm->slapByAI;
    if (!kidCaught) TeacherLinks::ShowPlayControls(false);
    co_await platform::WaitSeconds(kGrabSeconds);

    AiLocomotion* teacher = Teacher();
    platform::SceneObject* figure = nullptr;
    if (teacher) {
        const platform::TemplateRef& held =
            kidCaught ? teacher->kidAIInsideHandPrefab : teacher->kidInsideHandPrefab;
        // Without a hand or a template there is no figure, yet the rest of the catch goes on, so
        // play cannot get stuck on missing content.
        if (auto* hand = teacher->missKrumbRightHand.Get(); hand && !held.empty()) {
            // Each catch holds a figure of its own; the one of an earlier catch is not needed any more.
            if (auto* old = teacher->kidInsideHand.Get()) engine().Destroy(old);
            figure = engine().content().Instantiate(held.name, hand);
            teacher->kidInsideHand = figure;
        }
    }
    gm = TeacherLinks::Controller();
    if (kidCaught) {
        if (gm) SetActive(gm->kidPos, false);
    } else {
        if (gm) SetActive(gm->playerCam, false);
        TeacherLinks::SetFailCamera(true);
        if (auto* cat = TeacherLinks::CatController()) {
            // Must be stored before she is switched off; CaughtCat and RespawnMissKrumb fall back
            // on it.
            caughtCat_ = cat;
            cat->SetActive(false);
        }
    }
    if (figure) figure->SetActive(true);
    if (teacher) {
        // The routine does not wait for this clip. The sequence goes on from EndOfHitAnimation for
        // the cat or EndOfAIAnimation for a kid, which have to be called when the clip is over.
        if (auto* a = teacher->animator.Get()) a->SetTrigger("HeldKid");
        teacher->PlayCatchSound();
    }
    // Counted from the catch, the particles start at 1.0 + 0.5 = 1.5 s and go off 1.5 s later, at
    // 3.0 s.
    Invoke([this] { AtiveParticle(); }, kParticleDelay);
    co_await platform::NextFrame();
}

void FieldOfView::AtiveParticle() {
    AiLocomotion* teacher = Teacher();
    if (!teacher) return;
    platform::SceneObject* particles = teacher->HitParticles.Get();
    if (!particles) return;
    particles->SetActive(true);
    if (auto* burst = particles->GetComponent<platform::ParticleBurst>()) burst->Play();
    // The delayed call holds a handle and not the pointer, because the particles may be gone when
    // it runs.
    platform::Handle<platform::SceneObject> off(particles);
    Invoke([off] { SetActive(off, false); }, kParticleSeconds);
}

void FieldOfView::EndOfHitAnimation() {
    if (auto* music = BgSound.Get()) music->volume = kMusicVolumeAfterCatch;
    Invoke([this] { LevelFailed(); }, kFailDelay);
}

// A caught kid costs the player nothing: there is no delay and no LevelFailed, the teacher starts
// again where she stands and the kid is switched on and restarted.
void FieldOfView::EndOfAIAnimation() {
    if (auto* music = BgSound.Get()) music->volume = kMusicVolumeAfterCatch;
    AiLocomotion* teacher = Teacher();
    if (teacher) teacher->StartMissKrumb();
    auto* gm = TeacherLinks::Controller();
    if (gm) {
        if (auto* kid = gm->kidPos.Get()) {
            kid->SetActive(true);
            TeacherLinks::RestartKid(*kid);
        }
        // From here the cat can be caught again and chase legs lose their extra 3 s.
        gm->slapByAI = false;
    }
    if (teacher)
        if (auto* held = teacher->kidInsideHand.Get()) engine().Destroy(held);
}

// Puts the cat back into play after a catch. The steps undo what PlayAnimAndFailLevel and
// AlertBehaviour set up: camera, figure, cat, caught flag and controls; moving the teacher comes
// last.
void FieldOfView::LevelFailed() {
    TeacherLinks::SetFailCamera(false);
    auto* gm = TeacherLinks::Controller();
    if (gm) SetActive(gm->playerCam, true);
    TeacherLinks::ShowReviveScreen(false);

    AiLocomotion* teacher = Teacher();
    if (teacher) {
        teacher->hitByAbility = false;
        if (auto* model = teacher->NormalModel.Get())
            if (auto* handler = model->GetComponent<AnimationHandler>()) handler->ResetAnimatorState();
        // Hidden here, not destroyed; the next catch that makes a figure destroys it first.
        SetActive(teacher->kidInsideHand, false);
    }

    platform::SceneObject* cat = CaughtCat();
    auto* controller = cat ? cat->GetComponent<platform::CharacterController>() : nullptr;
    if (controller) controller->SetInputLocked(false);
    if (cat) cat->SetActive(true);
    if (teacher) {
        teacher->IsBreakingItem = false;
        teacher->isHitByObjectByPlayer = false;
    }
    TeacherLinks::ScreenFadeIn();
    if (gm) gm->isPlayerCaught = false;
    TeacherLinks::ShowPlayControls(true);
    // Drops the movement held at the moment of the catch, together with the joystick reset, so the
    // cat does not run off by herself.
    if (controller) controller->ZeroInput();
    TeacherLinks::ResetJoystick();
    if (teacher) teacher->EnableNormalModelBoxCollider();
    RespawnMissKrumb();
}

// Moves her to the spawn place farthest from the cat, so play does not resume with an instant
// catch. With the cat at the origin, places at (3, 0, 4) and (6, 0, 0) score 25 and 36, and the
// second wins.
void FieldOfView::RespawnMissKrumb() {
    AiLocomotion* teacher = Teacher();
    if (!teacher) return;
    platform::SceneObject* cat = TeacherLinks::Cat();
    if (!cat) cat = caughtCat_.Get();
    platform::SceneObject* farthest = nullptr;
    // Below any squared distance, so the first existing place is accepted even at 0. Without a cat
    // all places score 0 and that first one stays.
    float best = -1.0f;
    for (auto& h : spawnPostions) {
        platform::SceneObject* place = h.Get();
        if (!place) continue;
        float d = cat ? SquaredDistance(place->transform().position(), cat->transform().position()) : 0.0f;
        // Strictly farther: of equal places the earlier one in the list stays.
        if (d > best) {
            best = d;
            farthest = place;
        }
    }
    if (farthest) {
        const glm::vec3 at = farthest->transform().position();
        auto* agent = teacher->NavAgent.Get();
        // Warp keeps the agent and the transform together; the transform is set directly when the
        // agent is missing, inactive or refuses the spot.
        if (!agent || !agent->isActiveAndEnabled() || !agent->Warp(at)) teacher->transform().SetPosition(at);
    }
    // Runs even when no place was found; she then starts again where she is.
    teacher->StartMissKrumb();
}

// Returns the camera and offers the revive screen, but leaves the cat, the caught flag and the
// teacher as they are; LevelFailed restores those.
void FieldOfView::ShowRevivePanel() {
    TeacherLinks::SetFailCamera(false);
    if (auto* gm = TeacherLinks::Controller()) SetActive(gm->playerCam, true);
    TeacherLinks::ScreenFadeIn();
    TeacherLinks::ShowCanvas(true);
    TeacherLinks::ShowReviveScreen(true);
}

void FieldOfView::Register(platform::ContentRegistry& registry) {
    // Content finds fields and ops by these strings, so their spelling, odd or not, has to stay in
    // step with the content that uses them.
    registry.Register<FieldOfView>("FieldOfView")
        .Field("locomotion", &FieldOfView::locomotion)
        .Field("BgSound", &FieldOfView::BgSound)
        .Field("_chaseAudioSource", &FieldOfView::_chaseAudioSource)
        .Field("spawnPostions", &FieldOfView::spawnPostions)
        .Field("boxCollider", &FieldOfView::boxCollider)
        .Op("ChasePlayer", &FieldOfView::ChasePlayer)
        .Op("EndOfHitAnimation", &FieldOfView::EndOfHitAnimation)
        .Op("EndOfAIAnimation", &FieldOfView::EndOfAIAnimation)
        .Op("LevelFailed", &FieldOfView::LevelFailed)
        .Op("RespawnMissKrumb", &FieldOfView::RespawnMissKrumb)
        .Op("AtiveParticle", &FieldOfView::AtiveParticle)
        .Op("ShowRevivePanel", &FieldOfView::ShowRevivePanel);
}

}  // namespace tabby
