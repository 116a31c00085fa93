// The physics world's queries: rays, overlaps, capsule sweeps and penetrations.

#include "platform/physics/PhysicsWorldImpl.h"

namespace platform {

using detail::ToBt;
using detail::ToGlm;
using namespace detail;  // the module's own helpers
using Kind = detail::PhysicsProxy::Kind;

// Answers ray, overlap and capsule queries against the Bullet world and reports the results as
// colliders. The callbacks share one scheme: Query::Proxy drops candidates at the broadphase, then
// Query::Pick turns a hit object and part index into a collider or rejects it. Raycast and
// CapsuleCast keep the nearest hit by shrinking the closest fraction, while Touching gathers one
// deepest contact per collider for the sphere overlaps and capsule penetrations. The public
// overloads mostly pack their arguments into a QueryFilter and forward to the Impl.
int PhysicsWorld::Impl::PartOf(const btCollisionWorld::LocalShapeInfo* info) {
    // Bullet marks a hit on a compound's child with shape part -1 and puts the child's index in
    // m_triangleIndex. In other cases that field is no child index, so 0 is used.
    return info && info->m_shapePart == -1 ? info->m_triangleIndex : 0;
}

void PhysicsWorld::Impl::Fill(RaycastHit& hit, Collider& c, const glm::vec3& point, const glm::vec3& normal,
                              float distance) {
    hit.collider = &c;
    hit.gameObject = &c.gameObject();
    hit.rigidbody = c.attachedRigidbody();
    hit.point = point;
    // A zero normal is passed on as it is, since normalizing it would divide by zero.
    hit.normal = glm::length(normal) > 0 ? glm::normalize(normal) : normal;
    hit.distance = distance;
}

bool PhysicsWorld::Impl::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                 const QueryFilter& filter, RaycastHit* out) {
    Prepare();
    float len = glm::length(direction);
    // Written as a negated comparison so that a NaN distance is refused as well.
    if (len <= 0.0f || !(maxDistance > 0.0f)) return false;
    glm::vec3 dir = direction / len;
    // The cap keeps the end point finite when the caller asks for an unlimited distance. Hit
    // fractions are relative to this reach, not to maxDistance.
    float reach = std::min(maxDistance, kRayLength);
    struct Callback : btCollisionWorld::RayResultCallback {
        Query q;
        Collider* best = nullptr;
        btVector3 normal;
        bool needsCollision(btBroadphaseProxy* bp) const override { return q.Proxy(bp) != nullptr; }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
            Collider* c = q.Pick(r.m_collisionObject, PartOf(r.m_localShapeInfo));
            // Returning the unchanged fraction ignores this hit and lets the search go on. With
            // >=, the first of two equally near hits wins.
            if (!c || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
            best = c;
            m_collisionObject = r.m_collisionObject;
            m_closestHitFraction = r.m_hitFraction;
            // A normal given in the object's space needs only the rotation; the position must not
            // be added to a direction.
            normal = normalInWorld ? r.m_hitNormalLocal
                                   : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            return m_closestHitFraction;
        }
    } cb;
    cb.q = Query{this, filter};
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * reach);
    world.rayTest(from, to, cb);
    if (!cb.best) return false;
    if (out) {
        // The fraction runs from 0 to 1 along the ray: 0.25 with a reach of 40 is a distance of
        // 10.
        float d = cb.m_closestHitFraction * reach;
        Fill(*out, *cb.best, origin + dir * d, ToGlm(cb.normal), d);
    }
    return true;
}

// Every collider touching a shape placed at `pose`, with its deepest contact.
std::vector<Penetration> PhysicsWorld::Impl::Touching(const btCollisionShape& shape, const btTransform& pose,
                                                      const QueryFilter& filter) {
    Prepare();
    // The probe is a temporary object that is never added to the world; contactTest only needs its
    // shape and pose.
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    probe.setWorldTransform(pose);
    struct Callback : btCollisionWorld::ContactResultCallback {
        Query q;
        const btCollisionObject* self = nullptr;
        std::vector<Penetration> found;
        bool needsCollision(btBroadphaseProxy* bp) const override { return q.Proxy(bp) != nullptr; }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                                 const btCollisionObjectWrapper* w1, int, int index1) override {
            // Bullet may pass the probe as either half of the pair, so the other object, its part
            // index and the sign of the normal all depend on this. The stored normal ends up
            // pointing from the collider towards the probe.
            bool selfFirst = w0->getCollisionObject() == self;
            const btCollisionObject* other = selfFirst ? w1->getCollisionObject() : w0->getCollisionObject();
            Collider* c = q.Pick(other, selfFirst ? index1 : index0);
            if (!c) return 0;
            // normalWorldOnB points from body B towards body A.
            glm::vec3 out = ToGlm(cp.m_normalWorldOnB) * (selfFirst ? 1.0f : -1.0f);
            // Bullet's distance is negative on overlap, so -0.02 becomes a depth of 0.02.
            float depth = -cp.getDistance();
            for (auto& f : found)
                if (f.collider == c) {
                    // One collider can give several contact points. Depths of 0.01 and then 0.03
                    // leave a single entry with 0.03 and the normal that belongs to it.
                    if (depth > f.depth) {
                        f.depth = depth;
                        f.normal = out;
                    }
                    return 0;
                }
            found.push_back({c, out, depth});
            return 0;
        }
    } cb;
    cb.q = Query{this, filter};
    cb.self = &probe;
    world.contactTest(&probe, cb);
    // Sorting by object id and then collider serial makes the result independent of the order in
    // which Bullet visits objects. This matters to callers that cut the list off at a capacity.
    std::sort(cb.found.begin(), cb.found.end(), [](const Penetration& x, const Penetration& y) {
        return std::make_tuple(x.collider->gameObject().id(), x.collider->link_.serial) <
               std::make_tuple(y.collider->gameObject().id(), y.collider->link_.serial);
    });
    // The list is a member of a local object, so without the move it would be copied.
    return std::move(cb.found);
}

std::unique_ptr<btConvexShape> PhysicsWorld::Impl::CapsuleAlong(const glm::vec3& p0, const glm::vec3& p1,
                                                                float radius, btTransform& pose) {
    glm::vec3 axis = p1 - p0;
    float len = glm::length(axis);
    glm::quat rot(1.0f, 0.0f, 0.0f, 0.0f);
    // Points that nearly coincide define no direction; the rotation stays identity and a sphere is
    // returned below.
    if (len > 1e-6f) rot = FromUp(axis / len);
    pose = ToBt(0.5f * (p0 + p1), rot);
    radius = std::max(radius, kMinExtent);
    if (len <= 1e-6f) return std::make_unique<btSphereShape>(radius);
    // Bullet's capsule height leaves out the round caps, so the distance between the end centres
    // is passed directly. Ends at y = 0.5 and 1.5 with radius 0.5 give height 1, centre y = 1 and
    // a total extent of 2.
    return std::make_unique<btCapsuleShape>(radius, len);
}

bool PhysicsWorld::Impl::CapsuleCast(const glm::vec3& p0, const glm::vec3& p1, float radius,
                                     const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                                     const QueryFilter& filter) {
    Prepare();
    float len = glm::length(direction);
    if (len <= 0.0f || !(maxDistance > 0.0f)) return false;
    glm::vec3 dir = direction / len;
    float reach = std::min(maxDistance, kRayLength);
    btTransform from;
    auto shape = CapsuleAlong(p0, p1, radius, from);
    // Only the origin differs between the two poses, so the capsule slides without turning.
    btTransform to = from;
    to.setOrigin(from.getOrigin() + ToBt(dir * reach));
    struct Callback : btCollisionWorld::ConvexResultCallback {
        Query q;
        glm::vec3 dir{0.0f};
        Collider* best = nullptr;
        glm::vec3 point{0.0f}, normal{0.0f};
        bool needsCollision(btBroadphaseProxy* bp) const override { return q.Proxy(bp) != nullptr; }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
            Collider* c = q.Pick(r.m_hitCollisionObject, PartOf(r.m_localShapeInfo));
            if (!c || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
            btVector3 n = normalInWorld
                              ? r.m_hitNormalLocal
                              : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            // This test comes before anything is stored, so a surface the capsule is leaving or
            // sliding along cannot hide a farther one that it really runs into.
            if (glm::dot(ToGlm(n), dir) >= 0.0f) return m_closestHitFraction;  // moving away from it
            best = c;
            m_closestHitFraction = r.m_hitFraction;
            // Despite its name, Bullet gives this point in world space for a convex sweep, so it
            // needs no transform.
            point = ToGlm(r.m_hitPointLocal);
            normal = ToGlm(n);
            return m_closestHitFraction;
        }
    } cb;
    cb.q = Query{this, filter};
    cb.dir = dir;
    world.convexSweepTest(shape.get(), from, to, cb, 0.0f);
    if (!cb.best) return false;
    // The distance is how far the capsule travels before touching, not the distance from p0 to the
    // contact point.
    Fill(hit, *cb.best, cb.point, cb.normal, cb.m_closestHitFraction * reach);
    return true;
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                           float maxDistance, LayerMask mask, QueryTriggers triggers) {
    QueryFilter f;
    f.mask = mask;
    f.triggers = triggers;
    return impl_->Raycast(origin, direction, maxDistance, f, &hit);
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           LayerMask mask, QueryTriggers triggers) {
    QueryFilter f;
    f.mask = mask;
    f.triggers = triggers;
    // The null output means that only the yes or no answer is wanted, and no hit details are
    // filled in.
    return impl_->Raycast(origin, direction, maxDistance, f, nullptr);
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           RaycastHit& hit, const QueryFilter& filter) {
    return impl_->Raycast(origin, direction, maxDistance, filter, &hit);
}

int PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, LayerMask mask, Collider** buffer,
                                int capacity, QueryTriggers triggers) {
    auto all = OverlapSphere(center, radius, mask, triggers);
    // A negative capacity counts as zero. With five colliders found and room for three, the first
    // three in sorted order are written and 3 is returned, so the caller is not told that some
    // were left out.
    int n = std::min(static_cast<int>(all.size()), std::max(capacity, 0));
    for (int i = 0; i < n; ++i) buffer[i] = all[static_cast<size_t>(i)];
    return n;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, LayerMask mask,
                                                   QueryTriggers triggers) {
    QueryFilter f;
    f.mask = mask;
    f.triggers = triggers;
    // A zero or negative radius is raised to kMinExtent, so Bullet gets a sphere with some size.
    btSphereShape sphere(std::max(radius, kMinExtent));
    btTransform pose(btQuaternion::getIdentity(), ToBt(center));
    std::vector<Collider*> out;
    for (auto& p : impl_->Touching(sphere, pose, f)) out.push_back(p.collider);
    return out;
}

bool PhysicsWorld::CheckSphere(const glm::vec3& center, float radius, LayerMask mask,
                               QueryTriggers triggers) {
    return !OverlapSphere(center, radius, mask, triggers).empty();
}

bool PhysicsWorld::CapsuleCast(const glm::vec3& p0, const glm::vec3& p1, float radius,
                               const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                               const QueryFilter& filter) {
    return impl_->CapsuleCast(p0, p1, radius, direction, maxDistance, hit, filter);
}

int PhysicsWorld::CapsulePenetrations(const glm::vec3& p0, const glm::vec3& p1, float radius,
                                      const QueryFilter& filter, Penetration* out, int capacity) {
    btTransform pose;
    auto shape = Impl::CapsuleAlong(p0, p1, radius, pose);
    auto found = impl_->Touching(*shape, pose, filter);
    // As with the buffered sphere overlap, extra results are dropped in sorted order, not by
    // depth, so the deepest contact may be among those cut.
    int n = std::min(static_cast<int>(found.size()), std::max(capacity, 0));
    for (int i = 0; i < n; ++i) out[i] = found[static_cast<size_t>(i)];
    return n;
}

}  // namespace platform
