// Physics queries for game code, forwarded to the engine's physics world.
#include "platform/physics/Physics.h"

namespace platform {

// Each query here takes the same route: find the engine's physics world, then hand every argument
// on unchanged. With no world installed, `w &&` stops before the call, so the answer is false and
// `hit` keeps whatever the caller had in it.
bool Physics::Raycast(Engine& engine, const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                      float maxDistance, LayerMask mask, QueryTriggers triggers) {
    PhysicsWorld* w = World(engine);
    return w && w->Raycast(origin, direction, hit, maxDistance, mask, triggers);
}

bool Physics::Raycast(Engine& engine, const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      LayerMask mask, QueryTriggers triggers) {
    PhysicsWorld* w = World(engine);
    return w && w->Raycast(origin, direction, maxDistance, mask, triggers);
}

// With no world the count is 0 and `buffer` is not written to, so a caller that loops over the
// returned count needs no check of its own.
int Physics::OverlapSphere(Engine& engine, const glm::vec3& center, float radius, LayerMask mask,
                           Collider** buffer, int capacity, QueryTriggers triggers) {
    PhysicsWorld* w = World(engine);
    return w ? w->OverlapSphere(center, radius, mask, buffer, capacity, triggers) : 0;
}

bool Physics::CheckSphere(Engine& engine, const glm::vec3& center, float radius, LayerMask mask,
                          QueryTriggers triggers) {
    PhysicsWorld* w = World(engine);
    return w && w->CheckSphere(center, radius, mask, triggers);
}

bool Physics::SphereCast(Engine& engine, const glm::vec3& origin, float radius, const glm::vec3& direction,
                         RaycastHit& hit, float maxDistance, const QueryFilter& filter) {
    PhysicsWorld* w = World(engine);
    // A capsule whose two ends meet is a sphere.
    return w && w->CapsuleCast(origin, origin, radius, direction, maxDistance, hit, filter);
}

// Without a world the call has no effect and the setting is not kept for a world that is installed
// later.
void Physics::SetLayerCollision(Engine& engine, int a, int b, bool collide) {
    if (PhysicsWorld* w = World(engine)) w->SetLayerCollision(a, b, collide);
}

// The fallback is the same vector a new PhysicsWorld starts with, so code that works out falls or
// jumps from it gets usable numbers even without physics.
glm::vec3 Physics::gravity(Engine& engine) {
    PhysicsWorld* w = World(engine);
    return w ? w->gravity() : glm::vec3(0.0f, -9.81f, 0.0f);
}

}  // namespace platform
