// A collider from a list of vertices: a convex hull for odd props, or a static triangle mesh for
// fixed scenery that no primitive fits.
#pragma once

#include "platform/physics/Collider.h"

#include <vector>

namespace platform {

class MeshCollider : public Collider {
  public:
    // Local-space points. Convex: the hull around them. Not convex: triangles from `indices` (three per
    // triangle; empty means consecutive triples). A mesh on a rigid body is always used as its hull.
    std::vector<glm::vec3> vertices;
    std::vector<int> indices;
    bool convex = true;

    // Replaces the mesh; writing the vectors directly takes effect only after MeshChanged().
    void SetMesh(std::vector<glm::vec3> newVertices, std::vector<int> newIndices = {});
    void MeshChanged() { ++revision_; }
    ColliderShape shape() const override;

  private:
    uint64_t revision_ = 0;
};

}  // namespace platform
