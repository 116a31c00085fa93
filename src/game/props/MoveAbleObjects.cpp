// The cat pushing loose things.
#include "props/MoveAbleObjects.h"

#include "platform/character/CharacterController.h"
#include "platform/content/Registry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"

#include <array>

namespace tabby {

// Each physics step, gathers the colliders around the cat's controller and gives their
// non-kinematic bodies a level impulse away from the cat. Nothing is remembered between steps, so
// a thing is pushed for as long as it overlaps the sphere.
void MoveAbleObjects::FixedUpdate() {
    auto* controller = gameObject().GetComponent<platform::CharacterController>();
    if (!controller || !controller->isActiveAndEnabled()) return;
    const glm::vec3 at = transform().position();
    // What the capsule touches: the sphere of its radius and skin around its middle.
    std::array<platform::Collider*, 16> touched{};
    // The array limits one step to 16 colliders. A radius of 0.3 with a skin of 0.02 searches 0.34
    // around the cat.
    const int n = platform::Physics::OverlapSphere(
        engine(), at, controller->radius + controller->skinWidth * 2.0f, platform::LayerMask::All(),
        touched.data(), static_cast<int>(touched.size()), platform::QueryTriggers::Ignore);
    for (int i = 0; i < n; ++i) {
        platform::Collider* c = touched[static_cast<size_t>(i)];
        if (!c || &c->gameObject() == &gameObject()) continue;
        auto* body = c->gameObject().GetComponentInParent<platform::Rigidbody>();
        if (!body || body->isKinematic) continue;
        glm::vec3 d = c->transform().position() - at;
        d.y = 0.0f;
        // Normalizing a zero vector would give NaN, so a thing straight above or below gets no
        // push. An offset of (3, 2, 4) flattens to (3, 0, 4) and becomes (0.6, 0, 0.8).
        d = glm::length(d) < 1e-5f ? glm::vec3(0.0f) : glm::normalize(d);
        body->AddImpulse(d * pushForce);
    }
}

void MoveAbleObjects::Register(platform::ContentRegistry& registry) {
    registry.Register<MoveAbleObjects>("MoveAbleObjects").Field("pushForce", &MoveAbleObjects::pushForce);
}

}  // namespace tabby
