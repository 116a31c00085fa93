// A box-shaped collider.
#include "platform/physics/BoxCollider.h"

namespace platform {

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShapeKind::Box;
    s.size = size;
    return s;
}

}  // namespace platform
