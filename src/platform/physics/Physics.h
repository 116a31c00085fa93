// Physics queries for game code, reached through the engine: Physics::Raycast(engine, ...).
#pragma once

#include "platform/physics/PhysicsWorld.h"

namespace platform {

class Physics {
  public:
    // The engine's physics world, or nullptr when physics is not installed.
    static PhysicsWorld* World(Engine& engine) { return engine.system<PhysicsWorld>(); }

    static bool Raycast(Engine& engine, const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = PhysicsWorld::kUnlimited, LayerMask mask = LayerMask::All(),
                        QueryTriggers triggers = QueryTriggers::Collide);
    static bool Raycast(Engine& engine, const glm::vec3& origin, const glm::vec3& direction,
                        float maxDistance = PhysicsWorld::kUnlimited, LayerMask mask = LayerMask::All(),
                        QueryTriggers triggers = QueryTriggers::Collide);
    static int OverlapSphere(Engine& engine, const glm::vec3& center, float radius, LayerMask mask,
                             Collider** buffer, int capacity,
                             QueryTriggers triggers = QueryTriggers::Collide);
    static bool CheckSphere(Engine& engine, const glm::vec3& center, float radius,
                            LayerMask mask = LayerMask::All(),
                            QueryTriggers triggers = QueryTriggers::Collide);
    // Sweeps a sphere of `radius` from `origin` along `direction` (any length) for up to `maxDistance`
    // metres; hit.distance is how far its centre travelled before it touched. Colliders it starts in and
    // moves away from are not hits.
    static bool SphereCast(Engine& engine, const glm::vec3& origin, float radius, const glm::vec3& direction,
                           RaycastHit& hit, float maxDistance = PhysicsWorld::kUnlimited,
                           const QueryFilter& filter = {});
    static void SetLayerCollision(Engine& engine, int a, int b, bool collide);
    static glm::vec3 gravity(Engine& engine);
};

}  // namespace platform
