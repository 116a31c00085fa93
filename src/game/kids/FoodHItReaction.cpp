// Thrown food in the food fight.
#include "kids/FoodHItReaction.h"

#include "core/Hud.h"
#include "core/SoundBank.h"
#include "kids/AiLocomotionKid.h"
#include "kids/KidHitReaction.h"
#include "kids/KidKnockOver.h"
#include "kids/KidLinks.h"
#include "platform/content/Registry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

#include <cmath>

namespace tabby {

namespace {
// Thrown food acts on contact in two separate ways. A trigger contact with a kid turns it into a
// rag doll, pushes its hips away from the food and starts two routines on the kid that bring it
// back up; a solid contact with the object tagged "Player" only flashes the hurt overlay. The
// trigger path ends by disabling the food's own trigger colliders.
constexpr float kGetUpSeconds = 4.0f;

// The kid's hips: the rag doll's own, else its first bone.
platform::Rigidbody* HipsOf(KidHitReaction& kid) {
    if (auto* ragdoll = kid.gameObject().GetComponent<platform::Ragdoll>())
        if (auto* hips = ragdoll->hipsBody()) return hips;
    // Bones are tried in list order and empty handles are passed over. With no body from either
    // source the result is nullptr, and the caller then skips the push.
    if (AiLocomotionKid* walker = kid.kidLocomotion.Get())
        for (auto& bone : walker->ragDollRigidBodies)
            if (auto* rb = bone.Get()) return rb;
    return nullptr;
}
}  // namespace

void FoodHItReaction::OnTriggerEnter(platform::Collider& other) {
    KidHitReaction* hit = KidKnockOver::HitKid(other);
    if (!hit) return;
    // Tested before anything is changed, so touching the thrower leaves the food live for the next
    // kid. With no thrower set, every kid counts.
    if (thrower && hit->Root() == thrower.Get()) return;
    kid = hit;
    throwPoint = &other.gameObject();
    if (SoundBank* s = KidLinks::Sounds()) KidLinks::PlayOnGeneric(s->slapSound);
    SetActive(hit->waterCovering, false);
    KidKnockOver::Ragdoll(*hit);
    // Points from the food to the collider it touched. When the two almost coincide there is no
    // direction to normalise, so d becomes zero and only the upward part of the push is left.
    glm::vec3 d = other.transform().position() - transform().position();
    d = glm::dot(d, d) > 1e-8f ? glm::normalize(d) : glm::vec3(0.0f);
    const glm::vec3 up = other.transform().up();
    // At the defaults, 45 degrees and 800, cosine and sine are both about 0.707, so the push is
    // about 566 along d and 566 along the collider's own up.
    const float angle = glm::radians(throwAngle);
    if (auto* hips = HipsOf(*hit))
        hips->AddImpulse(throwForce * (std::cos(angle) * d + std::sin(angle) * up));
    // One kid a piece of food: its volume goes off with the hit.
    for (auto* c : gameObject().GetComponents<platform::Collider>())
        if (c->isTrigger) c->SetEnabled(false);
    // The kid gets up on its own body, so it does so even once this food is cleared away.
    platform::Handle<KidHitReaction> victim(hit);
    hit->StartRoutine(KidKnockOver::DisableCapsuleAfterStep(victim));
    hit->StartRoutine(KidKnockOver::StandUpAfter(victim, kGetUpSeconds));
}

void FoodHItReaction::OnCollisionEnter(const platform::Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("Player")) return;
    engine().log().Info("Object hit player");
    if (Hud* hud = Hud::instance.Get()) hud->EnableHurtOverlay();
}

void FoodHItReaction::Register(platform::ContentRegistry& registry) {
    using F = FoodHItReaction;
    registry.Register<FoodHItReaction>("FoodHItReaction")
        .Field("kid", &F::kid)
        .Field("throwAngle", &F::throwAngle)
        .Field("throwPoint", &F::throwPoint)
        .Field("throwForce", &F::throwForce)
        .Field("thrower", &F::thrower);
}

}  // namespace tabby
