// Turning a kid to face something across the floor, shared by its reactions and its laughter.
#pragma once

#include "core/GameLayer.h"

#include "kids/KidHitReaction.h"
#include "platform/scene/Transform.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tabby {

constexpr float kFaceTurnSeconds = 0.1f;  // the quick turns of the reactions

inline bool FlatLook(const glm::vec3& from, const glm::vec3& to, glm::quat& out) {
    glm::vec3 d = to - from;
    d.y = 0.0f;
    if (glm::dot(d, d) < 1e-8f) return false;
    out = platform::LookRotation(d);
    return true;
}

// A turn that faces along `d`'s floor direction, tipped to (dx, 90, dz): the kid ends up lying face up.
inline bool LyingLook(glm::vec3 d, glm::quat& out) {
    d.y = 0.0f;
    if (glm::dot(d, d) < 1e-8f) return false;
    d = glm::normalize(d);
    out = platform::LookRotation(glm::vec3(d.x, 90.0f, d.z));
    return true;
}

inline KidHitReaction* ReactionOf(const KidHitReaction::ObjectHandle& model) {
    auto* m = model.Get();
    return m ? m->GetComponent<KidHitReaction>() : nullptr;
}

}  // namespace tabby
