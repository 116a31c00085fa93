// What a component learns about a contact between two solid colliders: the other side and the first point.
#pragma once

#include <glm/glm.hpp>

namespace platform {

class Collider;
class Rigidbody;
class SceneObject;

struct Collision {
    Collider* collider = nullptr;       // the other collider
    SceneObject* gameObject = nullptr;  // the other collider's object (its tag decides most reactions)
    Rigidbody* rigidbody = nullptr;     // the body the other collider belongs to, if any
    // The deepest contact point of the step that began the contact, in world metres. Exits carry none.
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // unit, pointing from the other collider towards this one
    // The other side's velocity minus this side's at the point, just before the step (m/s).
    glm::vec3 relativeVelocity{0.0f};
    int contactCount = 0;  // 0 on exits
};

}  // namespace platform
