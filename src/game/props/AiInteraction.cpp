// The kids' slap volumes.
#include "props/AiInteraction.h"

#include "core/GameManager.h"
#include "core/KidReactions.h"
#include "core/MissKrumb.h"
#include "platform/anim/Animator.h"
#include "platform/content/Registry.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"

namespace tabby {

// A slap and a stand start from the same trigger entry but run on separate timers. The slap fires
// the animator, switches the hand's volume on and records the kid in GameManager, then ResetSlap
// ends it after timeToReset. A teacher also halts the kid's agent, and WalkOn later hands the kid
// back through the object held in GameManager's kidPos.
void AiInteraction::OnTriggerEnter(platform::Collider& other) {
    platform::SceneObject& o = other.gameObject();
    const bool teacher = o.CompareTag("MissKrumb");
    if (!teacher && !o.CompareTag("KidAI")) return;
    // A teacher already on the warpath is let be: the one she chases would slap her again the moment she
    // reached it, and the chase would never end.
    if (teacher)
        if (auto* her = o.GetComponentInParent<MissKrumb>(); !her || her->OnTheWarpath()) return;
    // The flag holds back only a second slap while one is on; a teacher arriving in that time
    // still makes the kid stand.
    if (!once) {
        if (auto* a = aiAnimator.Get()) a->SetTrigger(slap);
        if (auto* hand = boxCollider.Get()) hand->SetActive(true);
        once = true;
        if (GameManager* gm = GameManager::instance.Get()) gm->kidPos = kidPosition;
        resetSlap_ = After(timeToReset, [this] { ResetSlap(); });
    }
    if (teacher) {
        if (auto* agent = NavAgent.Get(); agent && agent->isActiveAndEnabled()) {
            agent->isStopped = true;
            agent->speed = 0.0f;
        }
        if (auto* a = aiAnimator.Get()) a->Play("Task8");
        walkOn_ = After(kStandAfterTeacher, [this] { WalkOn(); });
    }
}

// Clearing the flag along with the volume lets the next entry slap again.
void AiInteraction::ResetSlap() {
    if (auto* hand = boxCollider.Get()) hand->SetActive(false);
    once = false;
}

void AiInteraction::WalkOn() {
    // The manager or the recorded kid may be gone after the wait, and then nobody is sent on.
    GameManager* gm = GameManager::instance.Get();
    platform::SceneObject* slapper = gm ? gm->kidPos.Get() : nullptr;
    if (!slapper) return;
    if (auto* kid = slapper->GetComponentInChildren<KidReactions>(true)) kid->HandBackFromPrank();
}

void AiInteraction::Register(platform::ContentRegistry& r) {
    using A = AiInteraction;
    r.Register<A>("AiInteraction")
        .Field("aiAnimator", &A::aiAnimator)
        .Field("boxCollider", &A::boxCollider)
        .Field("NavAgent", &A::NavAgent)
        .Field("kidPosition", &A::kidPosition)
        .Field("timeToReset", &A::timeToReset)
        .Field("slap", &A::slap)
        .Field("once", &A::once);
}

}  // namespace tabby
