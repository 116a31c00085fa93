// Knocking a kid over in the cafeteria and standing it up again.
#include "kids/KidKnockOver.h"

#include "kids/AiLocomotionKid.h"
#include "kids/KidHitReaction.h"
#include "platform/anim/Animator.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace tabby {

namespace {
// The body rigid body among the model's parents (the kid's root).
platform::Rigidbody* ParentBody(KidHitReaction& kid) {
    // Starts above the model, so a rigid body on the model itself is not picked. Null when the
    // model has no parent, which is why both callers test the result.
    platform::SceneObject* parent = kid.gameObject().parent();
    return parent ? parent->GetComponentInParent<platform::Rigidbody>() : nullptr;
}
}  // namespace

// The tag is tested on the touched object itself, while the reactions are looked for below it, so
// a collider on an untagged child counts as no kid.
KidHitReaction* KidKnockOver::HitKid(platform::Collider& other) {
    platform::SceneObject& o = other.gameObject();
    if (!o.CompareTag("KidAI")) return nullptr;
    KidHitReaction* kid = o.GetComponentInChildren<KidHitReaction>(true);
    if (!kid) return nullptr;
    if (auto* slap = kid->kidSlapTrigger.Get(); slap && slap->activeInHierarchy()) return nullptr;
    return kid;
}

// Agent and animator go off so that neither keeps steering the root or posing the bones against
// physics. The capsule is left on here; DisableCapsuleAfterStep deals with it.
void KidKnockOver::Ragdoll(KidHitReaction& kid) {
    if (AiLocomotionKid* walker = kid.kidLocomotion.Get()) walker->ToggleRigidBodies(false);
    if (auto* agent = kid.Agent()) agent->SetEnabled(false);
    if (auto* a = kid.anim.Get()) a->SetEnabled(false);
    if (auto* body = ParentBody(kid)) body->SetKinematic(false);
}

platform::Routine KidKnockOver::DisableCapsuleAfterStep(platform::Handle<KidHitReaction> kid) {
    co_await platform::NextPhysicsStep();
    // The kid is held by handle, not by reference, because it may be gone once the physics step
    // has passed.
    if (KidHitReaction* k = kid.Get())
        if (auto* capsule = k->gameObject().GetComponentInParent<platform::CapsuleCollider>())
            capsule->SetEnabled(false);
}

platform::Routine KidKnockOver::StandUpAfter(platform::Handle<KidHitReaction> kid, float seconds) {
    co_await platform::WaitSeconds(seconds);
    KidHitReaction* k = kid.Get();
    platform::SceneObject* root = k ? k->Root() : nullptr;
    // With the root switched off by now, none of what Ragdoll changed is put back here.
    if (!k || !root || !root->activeInHierarchy()) co_return;
    if (AiLocomotionKid* walker = k->kidLocomotion.Get()) walker->ToggleRigidBodies(true);
    if (auto* agent = k->Agent()) agent->SetEnabled(true);
    if (auto* a = k->anim.Get()) a->SetEnabled(true);
    if (auto* body = ParentBody(*k)) {
        // Speeds are cleared while the body is still dynamic, so no motion from the fall is left
        // over when it is next released.
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
        body->SetKinematic(true);
    }
    if (auto* capsule = k->gameObject().GetComponentInParent<platform::CapsuleCollider>())
        capsule->SetEnabled(true);
}

}  // namespace tabby
