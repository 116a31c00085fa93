// A kid's climb up the slide's ladder and its ride down the chute.
#include "kids/AINavigation.h"

#include "core/PropReactions.h"
#include "kids/AiLocomotionKid.h"
#include "kids/KidHitReaction.h"
#include "kids/KidLinks.h"
#include "platform/anim/Animator.h"
#include "platform/content/Registry.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/OffMeshLink.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"
#include "platform/services/Services.h"
#include "platform/time/Clock.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace tabby {

// Moves a kid over the slide's two off-mesh links and can run a whole ride from the line. Update
// watches the agent and, on a link, starts HandleLink for the ladder or SlideDown for the chute.
// RideSlideRoutine only sets destinations and waits: it follows progress through canSlide and
// isHandlingLink, which those two methods change. A climb has to come before a slide, because
// HandleLink is what sets canSlide.
void AINavigation::Start() {
    if (!agent) agent = gameObject().GetComponent<platform::NavAgent>();
    if (!animator)
        if (AiLocomotionKid* kid = Kid()) animator = kid->animator;
}

AiLocomotionKid* AINavigation::Kid() const {
    return gameObject().GetComponent<AiLocomotionKid>();
}

void AINavigation::Update() {
    platform::NavAgent* a = agent.Get();
    AiLocomotionKid* kid = Kid();
    if (isHandlingLink || !a || !kid || !a->isActiveAndEnabled() || !a->isOnOffMeshLink() ||
        !kid->shouldClimbSlide)
        return;
    const platform::OffMeshLinkData& link = a->currentOffMeshLinkData();
    if (!link.valid) return;
    // The link's direction tells ladder from chute: an end higher than its start is the climb,
    // anything else is the way down.
    if (link.endPos.y > link.startPos.y) {
        // HandleLink sets the position itself each frame, and root motion from the climbing clip
        // would move the kid as well.
        if (auto* anim = animator.Get()) anim->applyRootMotion = false;
        StartRoutine(HandleLink("SlideClimb", climbDuration));
    } else if (canSlide) {
        SlideDown();
    }
}

// Relies on Update having checked that the kid and its agent exist.
void AINavigation::SlideDown() {
    AiLocomotionKid* kid = Kid();
    platform::NavAgent* a = agent.Get();
    platform::Handle<SoapSlideProp> slide(KidLinks::SoapSlide(engine()));
    if (auto* s = slide.Get(); s && s->isTampered)
        if (KidHitReaction* body = kid->hitReaction()) s->RecordKidOnSlide(*body);
    // Cleared at once, because the agent stays on the link for many frames and Update would
    // otherwise start the slide again on each of them.
    kid->shouldClimbSlide = false;
    canSlide = false;
    if (auto* anim = animator.Get()) anim->SetTrigger("Slide");
    // Down the chute the agent crosses the link on its own, at a sliding pace.
    a->speed = kSlideSpeed;
    a->isStopped = false;
    engine().log().Info(gameObject().name + " slides down the slide");
    Invoke(
        [slide] {
            // Checked again when the delay ends, since the slide may be gone or no longer tampered
            // with by then.
            if (auto* s = slide.Get(); s && s->isTampered) s->ThrowKid();
        },
        kSoapThrowSeconds);
}

// The trigger is taken by value because the routine uses it after suspending, when a caller's
// temporary string would be gone.
platform::Routine AINavigation::HandleLink(std::string trigger, float duration) {
    isHandlingLink = true;
    // Set before the climb is done, so whoever waits for the deck must also check isHandlingLink.
    canSlide = true;
    platform::NavAgent* a = agent.Get();
    if (a) a->isStopped = true;
    platform::Transform& t = transform();
    const glm::vec3 start = t.position();
    const glm::vec3 end =
        (a ? a->currentOffMeshLinkData().endPos : start) + glm::vec3(0.0f, kClimbLift, 0.0f);
    engine().log().Info(gameObject().name + " climbs the slide");

    // Turn to the ladder first.
    const glm::quat from = t.rotation();
    glm::quat facing = from;
    // Height is left out so the kid turns without tilting. If the two ends lie straight above each
    // other there is no direction to normalize, and the kid keeps its facing.
    glm::vec3 flat(end.x - start.x, 0.0f, end.z - start.z);
    if (glm::length(flat) > 1e-4f) facing = platform::LookRotation(glm::normalize(flat));
    const double turnStart = engine().clock().time();
    for (;;) {
        const float elapsed = static_cast<float>(engine().clock().time() - turnStart);
        if (elapsed >= kTurnSeconds) break;
        t.SetRotation(glm::slerp(from, facing, elapsed / kTurnSeconds));
        co_await platform::NextFrame();
    }
    // The loop ends before the blend reaches 1, so the exact rotation is set here.
    t.SetRotation(facing);

    // Up the ladder at an even pace.
    if (auto* anim = animator.Get()) anim->SetTrigger(trigger);
    const double climbStart = engine().clock().time();
    for (;;) {
        const float elapsed = static_cast<float>(engine().clock().time() - climbStart);
        if (elapsed >= duration) break;
        // With a duration of 2 s, 0.5 s puts the kid a quarter of the way up. A duration of zero
        // leaves the loop before this division.
        t.SetPosition(glm::mix(start, end, std::clamp(elapsed / duration, 0.0f, 1.0f)));
        co_await platform::NextFrame();
    }
    t.SetPosition(end);

    if (auto* live = agent.Get()) {
        // The link is completed before isHandlingLink is cleared; the other way round, Update
        // could find the agent still on the ladder and start a second climb.
        live->CompleteOffMeshLink();
        live->isStopped = false;
    }
    isHandlingLink = false;
}

bool AINavigation::CanClimbTo(const platform::SceneObject& top) const {
    const platform::NavAgent* a = agent.Get();
    platform::NavPath path;
    // The path must be complete and its last corner must also lie within 0.6 m of the top, so a
    // path that ends elsewhere on the mesh does not count.
    return a && a->isActiveAndEnabled() && a->CalculatePath(top.transform().position(), path) &&
           path.status == platform::NavPathStatus::Complete && !path.corners.empty() &&
           glm::distance(path.corners.back(), top.transform().position()) < 0.6f;
}

void AINavigation::RideSlide(platform::SceneObject* top) {
    if (!top) {
        engine().log().Warning(gameObject().name + " was sent up a slide that has no top");
        return;
    }
    StartRoutine(RideSlideRoutine(top));
}

bool AINavigation::ChuteFoot(const glm::vec3& top, glm::vec3& foot) const {
    float nearest = 1e9f;
    for (platform::OffMeshLink* link : engine().FindObjectsOfType<platform::OffMeshLink>()) {
        const glm::vec3 start = link->StartPosition(), end = link->EndPosition();
        // Level and uphill links are skipped, which rules out the ladder.
        if (end.y >= start.y) continue;
        const float d = glm::distance(start, top);
        if (d < nearest) {
            nearest = d;
            foot = end;
        }
    }
    // Without a downhill link, nearest stays at 1e9 and the answer is false. The foot may be
    // written even when the result is false, so use it only on true.
    return nearest < 3.0f;
}

platform::Routine AINavigation::RideSlideRoutine(platform::Handle<platform::SceneObject> top) {
    AiLocomotionKid* kid = Kid();
    platform::NavAgent* a = agent.Get();
    if (!kid || !a || !top) co_return;
    // The kid may be destroyed during the waits below, so it is looked up again through this
    // handle at the end.
    const platform::Handle<AiLocomotionKid> walker(kid);
    // Up the ladder: the climb is this component's own, on the ladder's link.
    kid->shouldClimbSlide = true;
    a->isStopped = false;
    a->updateRotation = true;
    kid->SetNavMeshSpeed(kid->navAgentSpeed);
    if (auto* anim = animator.Get()) anim->Play("Walking");
    const glm::vec3 deck = top->transform().position();
    a->SetDestination(deck);
    // A deadline on the clock: started at 100 s, the wait gives up after 140 s.
    const double upBy = engine().clock().time() + kRideUpSeconds;
    co_await platform::WaitUntil([this, deck, upBy] {
        const platform::NavAgent* live = agent.Get();
        return !live || engine().clock().time() > upBy ||
               (canSlide && !isHandlingLink && glm::distance(transform().position(), deck) < 0.6f);
    });
    // Down the chute to its foot.
    glm::vec3 foot;
    // A kid that ran out of time before climbing has canSlide still false and skips the chute.
    if (canSlide && ChuteFoot(deck, foot)) {
        if (auto* live = agent.Get()) live->SetDestination(foot + glm::vec3(0.0f, 0.0f, -0.6f));
        const double downBy = engine().clock().time() + kRideDownSeconds;
        co_await platform::WaitUntil([this, foot, downBy] {
            const glm::vec3 p = transform().position();
            // Being low is not enough: canSlide must also have been cleared by SlideDown. With the
            // foot at height 0, the kid has arrived below 0.2 m.
            return engine().clock().time() > downBy || (p.y < foot.y + 0.2f && !canSlide);
        });
    }
    // Out of the line and back to its round.
    if (auto* k = walker.Get()) {
        // Reached after a time-out as well, so a kid that got stuck still gives up its place.
        // While isInQueue is set, AiLocomotionKid's Update does nothing.
        k->isInQueue = false;
        if (KidHitReaction* body = k->hitReaction()) body->RestartKidAI();
    }
}

void AINavigation::Register(platform::ContentRegistry& registry) {
    registry.Register<AINavigation>("AINavigation")
        .Field("animator", &AINavigation::animator)
        .Field("climbDuration", &AINavigation::climbDuration)
        .Field("agent", &AINavigation::agent)
        .Field("slideTrigger", &AINavigation::slideTrigger)
        .Field("isHandlingLink", &AINavigation::isHandlingLink)
        .Field("canSlide", &AINavigation::canSlide);
}

}  // namespace tabby
