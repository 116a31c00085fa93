// A kid's climb up the slide's ladder and its ride down the chute.
#include "kids/AINavigation.h"

#include "core/PropReactions.h"
#include "kids/AiLocomotionKid.h"
#include "kids/KidHitReaction.h"
#include "kids/KidLinks.h"
#include "platform/anim/Animator.h"
#include "platform/content/Registry.h"
#include "platform/nav/NavAgent.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"
#include "platform/services/Services.h"
#include "platform/time/Clock.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace tabby {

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
    if (link.endPos.y > link.startPos.y) {
        if (auto* anim = animator.Get()) anim->applyRootMotion = false;
        StartRoutine(HandleLink("SlideClimb", climbDuration));
    } else if (canSlide) {
        SlideDown();
    }
}

void AINavigation::SlideDown() {
    AiLocomotionKid* kid = Kid();
    platform::NavAgent* a = agent.Get();
    platform::Handle<SoapSlideProp> slide(KidLinks::SoapSlide(engine()));
    if (auto* s = slide.Get(); s && s->isTampered)
        if (KidHitReaction* body = kid->hitReaction()) s->RecordKidOnSlide(*body);
    kid->shouldClimbSlide = false;
    canSlide = false;
    if (auto* anim = animator.Get()) anim->SetTrigger("Slide");
    // Down the chute the agent crosses the link on its own, at a sliding pace.
    a->speed = kSlideSpeed;
    a->isStopped = false;
    engine().log().Info(gameObject().name + " slides down the slide");
    Invoke(
        [slide] {
            if (auto* s = slide.Get(); s && s->isTampered) s->ThrowKid();
        },
        kSoapThrowSeconds);
}

platform::Routine AINavigation::HandleLink(std::string trigger, float duration) {
    isHandlingLink = true;
    canSlide = true;
    platform::NavAgent* a = agent.Get();
    if (a) a->isStopped = true;
    platform::Transform& t = transform();
    const glm::vec3 start = t.position();
    const glm::vec3 end = (a ? a->currentOffMeshLinkData().endPos : start) + glm::vec3(0.0f, kClimbLift, 0.0f);
    engine().log().Info(gameObject().name + " climbs the slide");

    // Turn to the ladder first.
    const glm::quat from = t.rotation();
    glm::quat facing = from;
    glm::vec3 flat(end.x - start.x, 0.0f, end.z - start.z);
    if (glm::length(flat) > 1e-4f) facing = platform::LookRotation(glm::normalize(flat));
    const double turnStart = engine().clock().time();
    for (;;) {
        const float elapsed = static_cast<float>(engine().clock().time() - turnStart);
        if (elapsed >= kTurnSeconds) break;
        t.SetRotation(glm::slerp(from, facing, elapsed / kTurnSeconds));
        co_await platform::NextFrame();
    }
    t.SetRotation(facing);

    // Up the ladder at an even pace.
    if (auto* anim = animator.Get()) anim->SetTrigger(trigger);
    const double climbStart = engine().clock().time();
    for (;;) {
        const float elapsed = static_cast<float>(engine().clock().time() - climbStart);
        if (elapsed >= duration) break;
        t.SetPosition(glm::mix(start, end, std::clamp(elapsed / duration, 0.0f, 1.0f)));
        co_await platform::NextFrame();
    }
    t.SetPosition(end);

    if (auto* live = agent.Get()) {
        live->CompleteOffMeshLink();
        live->isStopped = false;
    }
    isHandlingLink = false;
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
