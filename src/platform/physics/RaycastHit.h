// One hit of a ray or shape cast against the physics world.
#pragma once

#include <glm/glm.hpp>

namespace platform {

class Collider;
class Rigidbody;
class SceneObject;

struct RaycastHit {
    Collider* collider = nullptr;
    SceneObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;  // the body the collider belongs to, if any
    glm::vec3 point{0.0f};           // world metres
    glm::vec3 normal{0.0f};          // unit, the surface's outward normal
    float distance = 0.0f;           // metres along the cast from its origin
};

}  // namespace platform
