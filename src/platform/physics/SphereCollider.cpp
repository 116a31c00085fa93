// A sphere-shaped collider.
#include "platform/physics/SphereCollider.h"

namespace platform {

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShapeKind::Sphere;
    s.radius = radius;
    return s;
}

}  // namespace platform
