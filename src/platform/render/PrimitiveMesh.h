// The unit meshes every visible shape is drawn with (box, sphere, capsule, cylinder, cone, plane), built once
// on the CPU and uploaded to the GPU by the renderer.
#pragma once

#include "platform/graphics/MeshShape.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace platform {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    // Capsules only: +1 for the upper cap, -1 for the lower one. The shader moves caps apart by the
    // capsule's stretch so they stay round at any height.
    float capsuleEnd;
};

struct PrimitiveMesh {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;  // triangles, counter-clockwise seen from outside (right-handed)

    // One metre across: box and plane 1 x 1, sphere, capsule, cylinder and cone of radius 0.5; cylinder and
    // cone 1 high, centred on the origin (the cone's tip at +y). Coarse meshes have half the segments, for
    // shapes small on screen and for shadows.
    static PrimitiveMesh Build(PrimitiveShape shape, bool coarse = false);
};

}  // namespace platform
