// The answer of a point query on the navigation mesh (nearest point, raycast along the floor).
#pragma once

#include <glm/glm.hpp>

namespace platform {

struct NavMeshHit {
    bool hit = false;
    glm::vec3 position{0.0f};  // the point found: on the mesh, or where a raycast met a wall
    glm::vec3 normal{0.0f};    // raycast: the wall's normal in the floor plane; zero otherwise
    float distance = 0.0f;     // metres from the query point
};

}  // namespace platform
