// The base of every collision shape on a scene object: trigger flag, centre, the body it moves with.
#pragma once

#include "platform/physics/ColliderBounds.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <vector>

namespace platform {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct PhysicsProxy;
}

enum class ColliderShapeKind { Box, Sphere, Capsule, ConvexMesh, TriangleMesh };

// The shape a collider asks the physics world for, in its object's local units (scale is applied by the
// world). Compared every step, so writing a collider's size fields reshapes it at the next step.
struct ColliderShape {
    ColliderShapeKind kind = ColliderShapeKind::Box;
    glm::vec3 size{1.0f};                              // box: full edge lengths
    float radius = 0.5f;                               // sphere, capsule
    float height = 2.0f;                               // capsule: end to end, caps included
    int axis = 1;                                      // capsule: 0 X, 1 Y, 2 Z
    const std::vector<glm::vec3>* vertices = nullptr;  // meshes
    const std::vector<int>* indices = nullptr;         // triangle meshes: three per triangle
    uint64_t meshRevision = 0;                         // meshes: bumped by every SetMesh
    size_t vertexCount = 0, indexCount = 0;            // meshes: a resized list is a new mesh too
    friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

class Collider : public Component {
  public:
    Collider() = default;
    // A copy (template instance, object copy) takes the settings, never the original's place in the world.
    Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger), center(other.center) {}
    ~Collider() override;

    // A trigger reports overlaps (OnTriggerEnter/Exit) and never blocks or pushes anything.
    bool isTrigger = false;
    glm::vec3 center{0.0f};  // the shape's centre, in the object's local space

    // The Rigidbody on this object or the nearest ancestor: the body this collider moves with.
    Rigidbody* attachedRigidbody() const;
    // The world-space box around the shape.
    ColliderBounds bounds() const;

    virtual ColliderShape shape() const = 0;
    // The character controller counts as a body for trigger volumes.
    virtual bool isCharacter() const { return false; }
    // Where the shape sits in the world; the scale it is built with (absolute lossy scale).
    virtual glm::vec3 WorldCenter() const;
    virtual glm::quat WorldRotation() const;
    virtual glm::vec3 WorldScale() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class PhysicsWorld;
    // The world's record of this collider; never copied with the component.
    struct Link {
        Link() = default;
        Link(const Link&) {}
        Link& operator=(const Link&) { return *this; }
        Handle<PhysicsWorld> world;
        detail::PhysicsProxy* proxy = nullptr;  // its own, or its body's when it is part of one
        int part = 0;                           // index among the body's shapes
        uint64_t serial = 0;                    // fresh at every registration: a re-enabled collider is new
        Rigidbody* attached = nullptr;          // resolved by the world
        bool registered = false;
        bool needsBuild = false;
        int builtAs =
            -1;  // 1 trigger, 0 solid, -1 not built since it joined: a change of kind is a new collider
    };
    Link link_;
};

}  // namespace platform
