// A soda can fired by the vending machine.
#include "props/VendingReaction.h"

#include "core/GameManager.h"
#include "core/KidReactions.h"
#include "core/SoundBank.h"
#include "platform/content/Registry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

#include <cmath>

namespace tabby {

// Gives a fired can a single use: the first contact with the floor or with a kid that can react
// sets hasHit, and later contacts are ignored. Start looks up the can's own collider, which
// OnTriggerEnter switches off after either outcome. A kid is also recorded, heard being hit and
// thrown in a direction built from the positions and throwAngle.
void VendingReaction::Start() {
    _collider = gameObject().GetComponent<platform::Collider>();
}

void VendingReaction::OnTriggerEnter(platform::Collider& other) {
    if (hasHit) return;
    platform::SceneObject& entering = other.gameObject();
    if (entering.CompareTag("Floor")) {
        hasHit = true;
        if (auto* rb = gameObject().GetComponent<platform::Rigidbody>()) rb->SetKinematic(true);
        if (auto* own = _collider.Get()) own->SetEnabled(false);
        return;
    }
    if (!entering.CompareTag("KidAI")) return;
    KidReactions* hit = entering.GetComponentInChildren<KidReactions>(true);
    // Returning before hasHit is set leaves the can live for the next contact.
    if (!hit) return;
    hasHit = true;
    kid = hit;
    if (GameManager* gm = GameManager::instance.Get())
        if (platform::SceneObject* model = hit->PrankModel()) gm->kidsAfterRagdoll.emplace_back(model);
    if (SoundBank* s = SoundBank::instance.Get())
        SoundBank::PlayOneShot(s->genericAudioSource, s->metalHitSodaCan);
    // Without a set point the can pushes the kid on, away from where it came from.
    const glm::vec3 target =
        throwPoint ? throwPoint->transform().position() : entering.transform().position();
    const glm::vec3 up = throwPoint ? throwPoint->transform().up() : glm::vec3(0.0f, 1.0f, 0.0f);
    glm::vec3 d = target - transform().position();
    // Without a throw point the height difference is dropped, so the elevation comes from
    // throwAngle alone.
    d.y = throwPoint ? d.y : 0.0f;
    // Normalizing a zero vector would give NaN. A zero direction leaves just the upward part of
    // the push.
    d = glm::length(d) > 1e-5f ? glm::normalize(d) : glm::vec3(0.0f);
    const float angle = glm::radians(throwAngle);
    // At 45 degrees with d (1, 0, 0) and up (0, 1, 0) this gives about (0.71, 0.71, 0).
    hit->ThrowBySodaCan(std::cos(angle) * d + std::sin(angle) * up);
    if (auto* own = _collider.Get()) own->SetEnabled(false);
}

void VendingReaction::Register(platform::ContentRegistry& registry) {
    registry.Register<VendingReaction>("VendingReaction")
        .Field("throwAngle", &VendingReaction::throwAngle)
        .Field("throwPoint", &VendingReaction::throwPoint)
        .Field("hasHit", &VendingReaction::hasHit);
}

}  // namespace tabby
