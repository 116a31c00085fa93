// An axis-aligned box in world space: what a shape covers, for culling and the off-screen markers.
#pragma once

#include <glm/glm.hpp>

#include <array>

namespace platform {

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 extents() const { return (max - min) * 0.5f; }
    bool Contains(const glm::vec3& p) const {
        return glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max));
    }
    bool Intersects(const Bounds& o) const {
        return glm::all(glm::lessThanEqual(min, o.max)) && glm::all(glm::lessThanEqual(o.min, max));
    }
    void Encapsulate(const glm::vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }

    // The box around a local box [localMin, localMax] carried by a local-to-world matrix.
    static Bounds Transformed(const glm::mat4& localToWorld, const glm::vec3& localMin,
                              const glm::vec3& localMax);
};

// Six planes (a, b, c, d) with normals pointing into the view volume: left, right, bottom, top, near, far.
using FrustumPlanes = std::array<glm::vec4, 6>;

FrustumPlanes PlanesFromViewProjection(const glm::mat4& viewProjection);
// True when the box is at least partly inside all six planes.
bool TestPlanesAABB(const FrustumPlanes& planes, const Bounds& bounds);

}  // namespace platform
