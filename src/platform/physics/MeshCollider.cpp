// A collider from a list of vertices: convex hull or static triangle mesh.
#include "platform/physics/MeshCollider.h"

namespace platform {

void MeshCollider::SetMesh(std::vector<glm::vec3> newVertices, std::vector<int> newIndices) {
    vertices = std::move(newVertices);
    indices = std::move(newIndices);
    MeshChanged();
}

ColliderShape MeshCollider::shape() const {
    ColliderShape s;
    s.kind = convex ? ColliderShapeKind::ConvexMesh : ColliderShapeKind::TriangleMesh;
    s.vertices = &vertices;
    s.indices = &indices;
    s.meshRevision = revision_;
    s.vertexCount = vertices.size();
    s.indexCount = indices.size();
    return s;
}

}  // namespace platform
