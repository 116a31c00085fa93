// Unit meshes of the primitive shapes.
#include "platform/render/PrimitiveMesh.h"

#include <cmath>

namespace platform {

namespace {
// Generates the vertices and indices of each primitive on the CPU. Build picks the segment counts
// and one generator, which adds vertices to a shared Builder and joins them by index through Quad
// and Triangle. Corners with different normals get separate vertices, so edges stay hard where
// faces meet and curved sides shade smoothly. Triangle settles the winding from the normals, so a
// vertex's normal has to point outward.
constexpr float kPi = 3.14159265358979f;
struct Builder {
    int slices = 20;
    int stacks = 12;  // even: a capsule splits at the equator
    PrimitiveMesh mesh;
    uint32_t Vertex(glm::vec3 p, glm::vec3 n, float end = 0.0f) {
        // Normalizing here lets callers pass plain slopes, such as the cone's, but a zero normal
        // would give NaN.
        mesh.vertices.push_back({p, glm::normalize(n), end});
        return static_cast<uint32_t>(mesh.vertices.size() - 1);
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        // Orient each triangle by its vertices' normals, so no generator below has to get windings right.
        const auto& va = mesh.vertices[a];
        const auto& vb = mesh.vertices[b];
        const auto& vc = mesh.vertices[c];
        glm::vec3 face = glm::cross(vb.position - va.position, vc.position - va.position);
        // A triangle without area gives a zero product and keeps the order it was passed in.
        if (glm::dot(face, va.normal + vb.normal + vc.normal) < 0.0f) std::swap(b, c);
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        // Corners must follow each other around the outline, as the split runs along the diagonal
        // from a to c.
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
};

void BuildBox(Builder& b) {
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            glm::vec3 n(0.0f);
            n[axis] = sign;
            glm::vec3 u(0.0f), v(0.0f);
            u[(axis + 1) % 3] = 0.5f;
            v[(axis + 2) % 3] = 0.5f;
            glm::vec3 c = n * 0.5f;
            // Each face has its own four vertices, 24 in all, so normals stay flat. The Vertex
            // calls may run in any order because each returns its own index.
            b.Quad(b.Vertex(c - u - v, n), b.Vertex(c + u - v, n), b.Vertex(c + u + v, n),
                   b.Vertex(c - u + v, n));
        }
    }
}

// Rings from the top pole to the bottom; a capsule gets the equator twice, one ring per cap.
void BuildSphere(Builder& b, bool capsule) {
    std::vector<std::vector<uint32_t>> rings;
    for (int i = 0; i <= b.stacks; ++i) {
        float theta = kPi * static_cast<float>(i) / b.stacks;
        // The two equator rings coincide and differ in their end value. The quads between them are
        // flat until the shader pulls the caps apart, when they become the straight side.
        int copies = (capsule && i == b.stacks / 2) ? 2 : 1;
        for (int copy = 0; copy < copies; ++copy) {
            float end = 0.0f;
            if (capsule) end = (i < b.stacks / 2 || (i == b.stacks / 2 && copy == 0)) ? 1.0f : -1.0f;
            std::vector<uint32_t> ring;
            // The last column repeats the first at a full turn, so a ring of 20 slices has 21
            // vertices.
            for (int j = 0; j <= b.slices; ++j) {
                float phi = 2.0f * kPi * static_cast<float>(j) / b.slices;
                glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta),
                            std::sin(theta) * std::sin(phi));
                ring.push_back(b.Vertex(n * 0.5f, n, end));
            }
            rings.push_back(std::move(ring));
        }
    }
    // The corner order matters for the doubled equator: its quads have no area here, so Triangle
    // cannot turn them, and this order already faces outward once they are stretched.
    for (size_t r = 0; r + 1 < rings.size(); ++r)
        for (int j = 0; j < b.slices; ++j)
            b.Quad(rings[r][j], rings[r][j + 1], rings[r + 1][j + 1], rings[r + 1][j]);
}

void BuildDisc(Builder& b, float y, float sign) {
    glm::vec3 n(0, sign, 0);
    // Caps do not reuse the side's vertices, whose normals point another way.
    uint32_t centre = b.Vertex({0, y, 0}, n);
    std::vector<uint32_t> rim;
    for (int j = 0; j <= b.slices; ++j) {
        float phi = 2.0f * kPi * static_cast<float>(j) / b.slices;
        rim.push_back(b.Vertex({0.5f * std::cos(phi), y, 0.5f * std::sin(phi)}, n));
    }
    for (int j = 0; j < b.slices; ++j) b.Triangle(centre, rim[j], rim[j + 1]);
}

void BuildCylinder(Builder& b) {
    for (int j = 0; j < b.slices; ++j) {
        float p0 = 2.0f * kPi * static_cast<float>(j) / b.slices;
        float p1 = 2.0f * kPi * static_cast<float>(j + 1) / b.slices;
        // Neighbouring slices repeat their shared edge with equal radial normals, so the side
        // still looks smooth.
        glm::vec3 n0(std::cos(p0), 0, std::sin(p0)), n1(std::cos(p1), 0, std::sin(p1));
        b.Quad(b.Vertex(n0 * 0.5f + glm::vec3(0, -0.5f, 0), n0),
               b.Vertex(n1 * 0.5f + glm::vec3(0, -0.5f, 0), n1),
               b.Vertex(n1 * 0.5f + glm::vec3(0, 0.5f, 0), n1),
               b.Vertex(n0 * 0.5f + glm::vec3(0, 0.5f, 0), n0));
    }
    BuildDisc(b, 0.5f, 1.0f);
    BuildDisc(b, -0.5f, -1.0f);
}

void BuildCone(Builder& b) {
    // Side normals lean up by radius / height (0.5 / 1).
    for (int j = 0; j < b.slices; ++j) {
        float p0 = 2.0f * kPi * static_cast<float>(j) / b.slices;
        float p1 = 2.0f * kPi * static_cast<float>(j + 1) / b.slices;
        // The tip has no single normal, so each slice gets its own tip vertex with the normal of
        // its middle angle.
        float pm = (p0 + p1) * 0.5f;
        glm::vec3 n0(std::cos(p0), 0.5f, std::sin(p0)), n1(std::cos(p1), 0.5f, std::sin(p1));
        glm::vec3 nm(std::cos(pm), 0.5f, std::sin(pm));
        b.Triangle(b.Vertex({0.5f * std::cos(p0), -0.5f, 0.5f * std::sin(p0)}, n0),
                   b.Vertex({0.5f * std::cos(p1), -0.5f, 0.5f * std::sin(p1)}, n1),
                   b.Vertex({0, 0.5f, 0}, nm));
    }
    BuildDisc(b, -0.5f, -1.0f);
}

void BuildPlane(Builder& b) {
    glm::vec3 n(0, 1, 0);
    // One sheet facing up; seeing it from below depends on the renderer switching culling off.
    b.Quad(b.Vertex({-0.5f, 0, -0.5f}, n), b.Vertex({0.5f, 0, -0.5f}, n), b.Vertex({0.5f, 0, 0.5f}, n),
           b.Vertex({-0.5f, 0, 0.5f}, n));
}
}  // namespace

PrimitiveMesh PrimitiveMesh::Build(PrimitiveShape shape, bool coarse) {
    Builder b;
    if (coarse) {
        b.slices = 10;
        // Must stay even, or no ring would lie on the capsule's equator. A coarse sphere has 7 x
        // 11 = 77 vertices, a full one 13 x 21 = 273.
        b.stacks = 6;
    }
    switch (shape) {
        case PrimitiveShape::Box:
            BuildBox(b);
            break;
        case PrimitiveShape::Sphere:
            BuildSphere(b, false);
            break;
        case PrimitiveShape::Capsule:
            BuildSphere(b, true);
            break;
        case PrimitiveShape::Cylinder:
            BuildCylinder(b);
            break;
        case PrimitiveShape::Cone:
            BuildCone(b);
            break;
        case PrimitiveShape::Plane:
            BuildPlane(b);
            break;
    }
    // A member of a local is not moved by a plain return, so without the move both vectors would
    // be copied.
    return std::move(b.mesh);
}

}  // namespace platform
