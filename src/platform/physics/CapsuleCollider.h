// A capsule-shaped collider: the teacher's and the kids' bodies, limbs of rag dolls, bottles.
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class CapsuleCollider : public Collider {
  public:
    float radius = 0.5f;  // local units
    float height = 2.0f;  // end to end along the axis, caps included; never below 2 * radius
    int direction = 1;    // the axis it lies along: 0 X, 1 Y, 2 Z
    ColliderShape shape() const override;
};

}  // namespace platform
