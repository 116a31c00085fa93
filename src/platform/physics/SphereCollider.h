// A sphere-shaped collider: balls, thrown round items, round trigger zones.
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public Collider {
  public:
    float radius = 0.5f;  // local units; the largest scale axis applies
    ColliderShape shape() const override;
};

}  // namespace platform
