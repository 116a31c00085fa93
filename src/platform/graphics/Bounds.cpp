// World boxes and view-volume tests shared by the renderer and the game's culling helpers.
#include "platform/graphics/Bounds.h"

namespace platform {

Bounds Bounds::Transformed(const glm::mat4& localToWorld, const glm::vec3& localMin,
                           const glm::vec3& localMax) {
    // Centre and half-size carried separately: the half-size through the absolute matrix covers the
    // rotated box without visiting its eight corners.
    glm::vec3 c = (localMin + localMax) * 0.5f;
    glm::vec3 e = (localMax - localMin) * 0.5f;
    glm::vec3 wc = glm::vec3(localToWorld * glm::vec4(c, 1.0f));
    glm::mat3 m(localToWorld);
    glm::vec3 we(0.0f);
    for (int col = 0; col < 3; ++col) we += glm::abs(m[col]) * e[col];
    return {wc - we, wc + we};
}

FrustumPlanes PlanesFromViewProjection(const glm::mat4& vp) {
    // Rows of the matrix (glm stores columns).
    glm::vec4 r0(vp[0][0], vp[1][0], vp[2][0], vp[3][0]);
    glm::vec4 r1(vp[0][1], vp[1][1], vp[2][1], vp[3][1]);
    glm::vec4 r2(vp[0][2], vp[1][2], vp[2][2], vp[3][2]);
    glm::vec4 r3(vp[0][3], vp[1][3], vp[2][3], vp[3][3]);
    FrustumPlanes planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (auto& p : planes) {
        float len = glm::length(glm::vec3(p));
        if (len > 0.0f) p /= len;
    }
    return planes;
}

bool TestPlanesAABB(const FrustumPlanes& planes, const Bounds& b) {
    for (const auto& p : planes) {
        // The box corner farthest along the plane's normal.
        glm::vec3 far(p.x >= 0 ? b.max.x : b.min.x, p.y >= 0 ? b.max.y : b.min.y,
                      p.z >= 0 ? b.max.z : b.min.z);
        if (glm::dot(glm::vec3(p), far) + p.w < 0.0f) return false;
    }
    return true;
}

}  // namespace platform
