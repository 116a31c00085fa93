// Marks a box of the school for the navigation bake: a walkable floor, or an obstacle the mesh goes around.
// Only active sources count; a barrier that becomes active or inactive changes the mesh.
#pragma once

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace platform {

class NavMeshSource : public Component {
  public:
    glm::vec3 size{1.0f};    // metres, in the object's space (scaled and turned with it)
    glm::vec3 center{0.0f};  // metres, in the object's space
    bool walkable = false;   // floors: their upward faces are walked on

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
