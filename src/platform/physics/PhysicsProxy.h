// Inside the physics module only: the Bullet object behind a collider or a body, and glm/Bullet conversions.
#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <vector>

namespace platform::detail {

inline btVector3 ToBt(const glm::vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return glm::vec3(v.x(), v.y(), v.z());
}
inline btQuaternion ToBt(const glm::quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform ToBt(const glm::vec3& p, const glm::quat& r) {
    return btTransform(ToBt(r), ToBt(p));
}

// The body settings last handed to Bullet, to notice plain field writes.
struct AppliedBodySettings {
    float mass = -1.0f, drag = -1.0f, angularDrag = -1.0f, step = -1.0f;
    bool useGravity = false, isKinematic = false, freezeX = false, freezeY = false, freezeZ = false;
    friend bool operator==(const AppliedBodySettings&, const AppliedBodySettings&) = default;
};

// One Bullet collision object: a static collider, a trigger volume (ghost), a rigid body with all the
// solid colliders that move with it, or the character controller's capsule.
struct PhysicsProxy {
    enum class Kind { Static, Trigger, Body, Character };
    Kind kind = Kind::Static;
    Collider* collider = nullptr;      // Static, Trigger, Character
    Rigidbody* body = nullptr;         // Body
    SceneObject* object = nullptr;     // the transform it follows
    const Component* owner = nullptr;  // pairs within one owner (body or controller) never count
    bool countsAsBody = false;         // belongs to a rigid body or is the controller
    bool dynamic = false;              // simulated (a non-kinematic body)
    bool inWorld = false;
    bool shapeDirty = false;
    int layer = 0;
    int depth = 0;       // ancestors of the object: parents are written back before children
    uint64_t order = 0;  // creation order, for stable sorting
    uint64_t syncedVersion = 0;
    int awakeSteps = 0;  // triggers: steps left before it rests again (it woke because it moved)

    std::unique_ptr<btCollisionObject> object3d;
    std::unique_ptr<btCollisionShape> shape;
    std::vector<std::unique_ptr<btCollisionShape>> childShapes;
    std::vector<std::unique_ptr<btTriangleMesh>> meshes;
    bool compound = false;
    // The colliders behind the shape: one for colliders, the body's solid colliders (compound order) for a
    // body. Entries of colliders that left are null until the body is rebuilt.
    std::vector<Collider*> parts;
    std::vector<ColliderShape> builtShapes;  // per part, what the shape was built from
    std::vector<glm::vec3> builtScales;
    AppliedBodySettings applied;
    // Velocities just before the step (contact reports). A kinematic body's come from its move since the
    // last step, worked out from `preMove` when a contact first asks.
    mutable glm::vec3 preLinear{0.0f}, preAngular{0.0f};
    struct Move {
        bool known = true;
        btTransform from, to;
        float seconds = 0.0f;
    };
    mutable Move preMove;

    btRigidBody* rigid() const { return btRigidBody::upcast(object3d.get()); }
    Collider* Part(int index) const {
        if (kind != Kind::Body) return collider;
        if (!compound) return parts.empty() ? nullptr : parts[0];
        return index >= 0 && index < static_cast<int>(parts.size()) ? parts[static_cast<size_t>(index)]
                                                                    : nullptr;
    }
};

}  // namespace platform::detail
