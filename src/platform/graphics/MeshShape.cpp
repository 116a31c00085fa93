// Primitive shapes: their sizes and world boxes.
#include "platform/graphics/MeshShape.h"

#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace platform {

// Turns a shape's dimensions into a box for bounds and a stretch for the unit mesh. LocalBox works
// in the object's own space and worldBounds carries its result through the object's matrix, while
// MeshScale and CapsuleStretch together size the mesh. Nothing is cached, so a changed field
// counts from the next call.
void MeshShape::LocalBox(glm::vec3& outMin, glm::vec3& outMax) const {
    glm::vec3 half;
    switch (shape) {
        case PrimitiveShape::Box:
            half = size * 0.5f;
            break;
        case PrimitiveShape::Plane:
            half = glm::vec3(size.x * 0.5f, 0.0f, size.z * 0.5f);
            break;
        case PrimitiveShape::Sphere:
            half = glm::vec3(radius);
            break;
        case PrimitiveShape::Capsule:
            // A capsule is never shorter than its two caps: radius 0.5 with height 0.6 still gets
            // a half height of 0.5.
            half = glm::vec3(radius, std::max(height * 0.5f, radius), radius);
            break;
        case PrimitiveShape::Cylinder:
        case PrimitiveShape::Cone:
            half = glm::vec3(radius, height * 0.5f, radius);
            break;
    }
    // A negative size or radius would otherwise swap the corners and leave outMin above outMax.
    half = glm::abs(half);
    outMin = center - half;
    outMax = center + half;
}

glm::vec3 MeshShape::MeshScale() const {
    // The unit meshes are one metre across: radius 0.5, height 1, plane 1 x 1.
    switch (shape) {
        case PrimitiveShape::Box:
            return size;
        case PrimitiveShape::Plane:
            return glm::vec3(size.x, 1.0f, size.z);
        case PrimitiveShape::Sphere:
        case PrimitiveShape::Capsule:
            // Height is left out on purpose, since scaling y by it would squash the caps.
            return glm::vec3(radius * 2.0f);
        case PrimitiveShape::Cylinder:
        case PrimitiveShape::Cone:
            return glm::vec3(radius * 2.0f, height, radius * 2.0f);
    }
    return size;
}

// Radius 0.25 and height 1.5 leave a straight half of 0.5 m; divided by the 0.5 m diameter that is
// 1.0, which MeshScale turns back into 0.5 m.
float MeshShape::CapsuleStretch() const {
    // The radius test also keeps the division below from dividing by zero.
    if (shape != PrimitiveShape::Capsule || radius <= 0.0f) return 0.0f;
    // World half-length of the straight part, divided by the mesh scale (the diameter).
    return std::max(0.0f, height * 0.5f - radius) / (radius * 2.0f);
}

Bounds MeshShape::worldBounds() const {
    glm::vec3 lo, hi;
    LocalBox(lo, hi);
    return Bounds::Transformed(transform().localToWorld(), lo, hi);
}

void MeshShape::Register(ContentRegistry& registry) {
    registry.Register<MeshShape>("MeshShape")
        .Field("shape", &MeshShape::shape)
        .Field("size", &MeshShape::size)
        .Field("radius", &MeshShape::radius)
        .Field("height", &MeshShape::height)
        .Field("center", &MeshShape::center)
        .Field("colour", &MeshShape::colour)
        .Field("castShadows", &MeshShape::castShadows)
        .Field("visible", &MeshShape::visible)
        .Field("lightmapIndex", &MeshShape::lightmapIndex);
}

}  // namespace platform
