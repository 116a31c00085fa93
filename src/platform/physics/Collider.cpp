// The base of every collision shape: joining and leaving the physics world, world pose and bounds.
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <array>

namespace platform {

// Uses the world kept in link_ rather than looking one up through engine(), so a collider with an
// empty handle has nothing to leave.
Collider::~Collider() {
    if (PhysicsWorld* w = link_.world.Get()) w->Remove(*this);
}

void Collider::OnEnable() {
    if (PhysicsWorld* w = engine().system<PhysicsWorld>()) w->Add(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* w = link_.world.Get()) w->Remove(*this);
}

void Collider::OnDestroy() {
    OnDisable();
}

Rigidbody* Collider::attachedRigidbody() const {
    // While registered, the body the world resolved is the answer; otherwise the search climbs
    // from this object, so a body here wins over one on a parent.
    if (link_.registered) return link_.attached;
    for (const SceneObject* o = &gameObject(); o; o = o->parent())
        if (auto* rb = o->GetComponent<Rigidbody>()) return rb;
    return nullptr;
}

glm::vec3 Collider::WorldCenter() const {
    return transform().TransformPoint(center);
}
glm::quat Collider::WorldRotation() const {
    return transform().rotation();
}
glm::vec3 Collider::WorldScale() const {
    return glm::abs(transform().lossyScale());
}

ColliderBounds Collider::bounds() const {
    ColliderShape s = shape();
    glm::vec3 scale = WorldScale();
    glm::vec3 c = WorldCenter();
    glm::mat3 rot = glm::mat3_cast(WorldRotation());
    // Half extents of the local box around the shape, carried through the rotation.
    auto around = [&](const glm::vec3& half) {
        // Absolute rotation columns give the world box that encloses the turned one: half extents
        // (2, 1, 0.5) turned 90 degrees about Y become (0.5, 1, 2).
        glm::mat3 a(glm::abs(rot[0]), glm::abs(rot[1]), glm::abs(rot[2]));
        glm::vec3 e = a * half;
        return ColliderBounds{c - e, c + e};
    };
    switch (s.kind) {
        case ColliderShapeKind::Box:
            return around(glm::abs(s.size) * scale * 0.5f);
        case ColliderShapeKind::Sphere: {
            float r = std::abs(s.radius) * std::max({scale.x, scale.y, scale.z});
            return ColliderBounds{c - glm::vec3(r), c + glm::vec3(r)};
        }
        case ColliderShapeKind::Capsule: {
            // The axis indexes scale and half below, so a value outside 0 to 2 is brought into
            // range first.
            int axis = std::clamp(s.axis, 0, 2);
            float across = 0.0f;
            for (int i = 0; i < 3; ++i)
                if (i != axis) across = std::max(across, scale[i]);
            float r = std::abs(s.radius) * across;
            glm::vec3 half(r);
            // Half the height never drops below the radius, which would cut the caps. Radius 0.5,
            // height 2, axis 1 and scale (1, 3, 2) give r = 1 and half = (1, 3, 1).
            half[axis] = std::max(std::abs(s.height) * scale[axis] * 0.5f, r);
            return around(half);
        }
        case ColliderShapeKind::ConvexMesh:
        case ColliderShapeKind::TriangleMesh: {
            if (!s.vertices || s.vertices->empty()) return ColliderBounds{c, c};
            // Starts inside out so the first vertex sets both corners; an empty list has already
            // returned a point box at the centre.
            ColliderBounds b{glm::vec3(1e30f), glm::vec3(-1e30f)};
            for (const auto& v : *s.vertices) {
                glm::vec3 w = c + rot * (v * scale);
                b.min = glm::min(b.min, w);
                b.max = glm::max(b.max, w);
            }
            return b;
        }
    }
    return ColliderBounds{c, c};
}

}  // namespace platform
