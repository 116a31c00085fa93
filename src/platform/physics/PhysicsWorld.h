// The physics world (Bullet): one fixed step per physics tick, contact events, layer matrix and queries.
//
// Each step: sync kinematic bodies, static colliders and trigger volumes whose transform changed (an
// outside write to a simulated body's transform teleports it); simulate exactly one step; write the
// simulated bodies back to their transforms (parents before children); then deliver contact events, all
// exits first and then all enters, each list sorted by the pair's object ids.
//
// Contacts: a pair with a trigger counts when one side belongs to a rigid body or is the character
// controller; a pair of solid colliders counts when one side is simulated. Colliders of the same body
// never pair. A trigger pair begins on an overlap; a solid pair begins on an overlap or when the step's
// solver pushes the two apart (a fast item it turns away before the shapes ever overlap, as in a glancing
// hit), and lasts while the shapes stay within 2 cm. A contact names the collider of a many-collider body
// that was touched. A collider that is disabled, or whose object is deactivated, ends its pairs: the exits
// arrive at the next step's event point, like every other contact change, and a collider enabled again
// is new, so a collider switched off and on within one tick raises an exit and then a fresh enter at the
// next step. A destroyed collider's pairs end silently (there is nothing left to hand to the other side).
// Events go to the active, enabled components of the two colliders' own objects (a collider on a child of
// a body reports on the child, with the body in Collision::rigidbody).
#pragma once

#include "platform/content/Registry.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace platform {

class Collider;
class Rigidbody;
class HingeJoint;

enum class QueryTriggers { Collide, Ignore };

// Which colliders a query sees.
struct QueryFilter {
    LayerMask mask = LayerMask::All();
    QueryTriggers triggers = QueryTriggers::Collide;
    bool dynamicBodies = true;               // false: only static and kinematic geometry
    const Component* ignoreOwner = nullptr;  // a body or controller whose own colliders are skipped
};

// A collider a shape overlaps, and how to get out of it.
struct Penetration {
    Collider* collider = nullptr;
    glm::vec3 normal{0.0f};  // unit, the way out for the query shape
    float depth = 0.0f;      // metres
};

class PhysicsWorld : public EngineSystem, public Lifetime {
  public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void OnPhase(Engine& engine, TickPhase phase) override;
    // One physics step of `seconds` (the engine calls it with the clock's fixed step).
    void Step(float seconds);
    // Brings colliders and kinematic bodies to their transforms now. Queries do it themselves once a tick
    // (at the tick's first query) and after every step (unless no transform was written since the step),
    // so a move made later in the same tick is seen by queries from the next tick on, or at once after a
    // call to this.
    void SyncTransforms();

    glm::vec3 gravity() const;
    void SetGravity(const glm::vec3& g);

    // The 32-layer matrix: whether objects of layers a and b collide and raise contacts (all pairs do at
    // first). Queries use their own masks instead.
    void SetLayerCollision(int a, int b, bool collide);
    bool GetLayerCollision(int a, int b) const;
    LayerMask CollisionMask(int layer) const;

    // The closest hit along a ray; triggers are hit unless asked otherwise.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                 float maxDistance = kUnlimited, LayerMask mask = LayerMask::All(),
                 QueryTriggers triggers = QueryTriggers::Collide);
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kUnlimited,
                 LayerMask mask = LayerMask::All(), QueryTriggers triggers = QueryTriggers::Collide);
    // The closest hit along a ray among the colliders a filter lets through.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                 const QueryFilter& filter);
    // The colliders touching a sphere, sorted by object id (then by collider) before only the first
    // `capacity` are written; returns how many were written.
    int OverlapSphere(const glm::vec3& center, float radius, LayerMask mask, Collider** buffer, int capacity,
                      QueryTriggers triggers = QueryTriggers::Collide);
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                         LayerMask mask = LayerMask::All(),
                                         QueryTriggers triggers = QueryTriggers::Collide);
    bool CheckSphere(const glm::vec3& center, float radius, LayerMask mask = LayerMask::All(),
                     QueryTriggers triggers = QueryTriggers::Collide);
    // Sweeps a capsule (segment p0-p1, radius) along a direction. Colliders it already touches and moves
    // away from are not hits.
    bool CapsuleCast(const glm::vec3& p0, const glm::vec3& p1, float radius, const glm::vec3& direction,
                     float maxDistance, RaycastHit& hit, const QueryFilter& filter = {});
    // The colliders a capsule overlaps, deepest contact each, sorted by object id.
    int CapsulePenetrations(const glm::vec3& p0, const glm::vec3& p1, float radius, const QueryFilter& filter,
                            Penetration* out, int capacity);

    // Joints between bodies. A ball joint joins a body to another at a point (rag-doll bones); it keeps the
    // bodies' relative pose of the moment it is first made, within the swing and twist limits (degrees).
    uint64_t AddBallJoint(Rigidbody& body, Rigidbody& connected, const glm::vec3& worldAnchor,
                          float swingDegrees, float twistDegrees);
    void RemoveJoint(uint64_t joint);

    uint64_t stepCount() const;
    int colliderCount() const;
    int bodyCount() const;

    // For the components: they join the world while active and enabled.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void ApplySettings(Rigidbody& body);
    uint64_t Add(HingeJoint& hinge);
    float JointAngle(uint64_t joint) const;
    float JointSpeed(uint64_t joint) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
