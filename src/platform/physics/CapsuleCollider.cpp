// A capsule-shaped collider.
#include "platform/physics/CapsuleCollider.h"

namespace platform {

// Copies the fields unchecked; Collider::bounds() clamps the axis and raises a short height
// itself.
ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShapeKind::Capsule;
    s.radius = radius;
    s.height = height;
    s.axis = direction;
    return s;
}

}  // namespace platform
