// A box-shaped collider: walls, tables, counters, crates, trigger volumes of rooms and props.
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
  public:
    glm::vec3 size{1.0f};  // full edge lengths, local units
    ColliderShape shape() const override;
};

}  // namespace platform
