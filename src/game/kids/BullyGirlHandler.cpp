// A bully girl's run.
#include "kids/BullyGirlHandler.h"

#include "platform/anim/Animator.h"
#include "platform/content/Registry.h"
#include "platform/nav/NavAgent.h"
#include "platform/scene/Activation.h"

namespace tabby {

namespace {
constexpr float kGoneSeconds = 4.0f;  // from the start of her run to her leaving the scene
}  // namespace

// References set in the content win; only empty ones are filled. A dummy never looks for an agent.
void BullyGirlHandler::Start() {
    if (!girlAnimator) girlAnimator = gameObject().GetComponent<platform::Animator>();
    if (!isDummy && !agent) agent = gameObject().GetComponentInParent<platform::NavAgent>();
}

void BullyGirlHandler::MakeBullyGirlRun() {
    if (auto* a = girlAnimator.Get()) a->SetTrigger("GoAway");
    // A dummy counts as having no agent even if the content gave her one.
    platform::NavAgent* walk = isDummy ? nullptr : agent.Get();
    // Without a usable agent or a run point she still plays her clip and disappears on time, just
    // without a new destination.
    if (walk && walk->isActiveAndEnabled()) {
        if (auto* to = runPoint.Get()) {
            walk->isStopped = false;
            walk->SetDestination(to->transform().position());
        }
    }
    // The girl as a whole goes: her root when she walks, else the object she sits on.
    platform::SceneObject* girl = walk ? &walk->gameObject() : &gameObject();
    // Her root is chosen even when the agent is disabled, since only a missing agent makes walk
    // null. The handle lets the delayed call find nothing if she is destroyed within the four
    // seconds.
    platform::Handle<platform::SceneObject> who(girl);
    gone_ = After(kGoneSeconds, [who] {
        if (auto* g = who.Get()) g->SetActive(false);
    });
}

void BullyGirlHandler::ActivateHeartTrail() {
    SetActive(heartTrail, true);
}

void BullyGirlHandler::DeActivateHeartTrail() {
    SetActive(heartTrail, false);
}

void BullyGirlHandler::Register(platform::ContentRegistry& registry) {
    using G = BullyGirlHandler;
    // The ops are bound by these names, so renaming one here breaks content that calls it.
    registry.Register<BullyGirlHandler>("BullyGirlHandler")
        .Field("heartTrail", &G::heartTrail)
        .Field("girlAnimator", &G::girlAnimator)
        .Field("runPoint", &G::runPoint)
        .Field("agent", &G::agent)
        .Field("isDummy", &G::isDummy)
        .Op("MakeBullyGirlRun", &G::MakeBullyGirlRun)
        .Op("ActivateHeartTrail", &G::ActivateHeartTrail)
        .Op("DeActivateHeartTrail", &G::DeActivateHeartTrail);
}

}  // namespace tabby
