// The physics world's contact events: the step's touching pairs, compared with the last step's into exits
// and enters.

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <functional>
#include "platform/physics/PhysicsWorldImpl.h"

namespace platform {

using detail::ToBt;
using detail::ToGlm;
using namespace detail;  // the module's own helpers
using Kind = detail::PhysicsProxy::Kind;

glm::vec3 PhysicsWorld::Impl::VelocityAt(const PhysicsProxy& p, const glm::vec3& point) {
    if (!p.rigid()) return glm::vec3(0.0f);
    glm::vec3 origin = ToGlm(p.object3d->getWorldTransform().getOrigin());
    if (!p.preMove.known) {
        btVector3 lin, ang;
        btTransformUtil::calculateVelocity(p.preMove.from, p.preMove.to, p.preMove.seconds, lin, ang);
        p.preLinear = ToGlm(lin);
        p.preAngular = ToGlm(ang);
        p.preMove.known = true;
    }
    return p.preLinear + glm::cross(p.preAngular, point - origin);
}

bool PhysicsWorld::Impl::WasTouching(const Touch& t) const {
    auto it = std::lower_bound(pairs.begin(), pairs.end(), t,
                               [](const ContactPair& p, const Touch& k) { return p.Key() < k.Key(); });
    return it != pairs.end() && it->Key() == t.Key();
}

// The collider of a proxy that a contact point lies on (`local`: the point in the proxy's own frame).
// Bullet names the child of a compound in each point, except in a sweep's point, which names none
// (index -1): a thrown ball's sweep that meets a kid's body. Then the child nearest the point is the
// one the sweep met. Compound bodies are never swept themselves, and the points of compound against
// compound or of a trigger against a compound do name their children.
Collider* PhysicsWorld::Impl::PartAt(const PhysicsProxy& p, int index, const btVector3& local) {
    if (p.kind != Kind::Body || !p.compound || index >= 0) return p.Part(index);
    const auto* compound = static_cast<const btCompoundShape*>(p.shape.get());
    int n = std::min(compound->getNumChildShapes(), static_cast<int>(p.parts.size()));
    Collider* nearest = nullptr;
    btScalar nearestDistance = SIMD_INFINITY;
    for (int i = 0; i < n; ++i) {
        Collider* c = p.parts[static_cast<size_t>(i)];
        if (!c) continue;
        const btCollisionShape* child = compound->getChildShape(i);
        const btTransform& pose = compound->getChildTransform(i);
        btScalar d = SIMD_INFINITY;
        if (child->isConvex()) {
            btGjkEpaSolver2::sResults r;
            d = btGjkEpaSolver2::SignedDistance(local, 0.0f, static_cast<const btConvexShape*>(child), pose,
                                                r);
        }
        if (d == SIMD_INFINITY) {  // not convex, or the distance failed: the child's box will do
            btVector3 lo, hi;
            child->getAabb(pose, lo, hi);
            btVector3 outside(0, 0, 0);
            for (int axis = 0; axis < 3; ++axis)
                outside[axis] = std::max({lo[axis] - local[axis], local[axis] - hi[axis], btScalar(0)});
            d = outside.length();
        }
        if (d < nearestDistance) {
            nearestDistance = d;
            nearest = c;
        }
    }
    return nearest;
}

ContactPair PhysicsWorld::Impl::Begin(const Touch& t) const {
    ContactPair pair;
    pair.objectA = t.objectA;
    pair.serialA = t.serialA;
    pair.objectB = t.objectB;
    pair.serialB = t.serialB;
    pair.trigger = t.trigger;
    pair.a = t.a;
    pair.b = t.b;
    pair.count = t.manifold->getNumContacts();
    if (!t.trigger) {
        const btManifoldPoint& pt = t.manifold->getContactPoint(t.point);
        glm::vec3 normalOn0 = ToGlm(pt.m_normalWorldOnB);  // from body 1 towards body 0
        glm::vec3 point = 0.5f * (ToGlm(pt.getPositionWorldOnA()) + ToGlm(pt.getPositionWorldOnB()));
        // A sweep's point is the swept body's centre where its sweep sphere met body 1: the surface it
        // met lies one sweep radius from there, against the normal.
        if (t.swept)
            point = ToGlm(pt.getPositionWorldOnB()) - normalOn0 * t.p0->object3d->getCcdSweptSphereRadius();
        glm::vec3 rel0 = VelocityAt(*t.p1, point) - VelocityAt(*t.p0, point);
        pair.point = point;
        pair.normal = t.swap ? -normalOn0 : normalOn0;
        pair.relative = t.swap ? -rel0 : rel0;
    }
    return pair;
}

// When a pair begins to touch. Bullet's solver meets a fast item before the shapes overlap: its
// contacts reach a little ahead of the shapes (and a swept item's the whole step ahead), so a ball
// that bounces off a kid's flank can end every step a millimetre or more away and never overlap. So a
// new pair of solid colliders counts when its shapes overlap or when the solver pushed them apart at
// one of its points during the step, which it does only when they were closing fast enough to meet
// within the step. A neighbour at rest gets no push however close it lies, so it stays quiet. A pair
// that began lasts while its shapes stay within kHoldDistance or the solver keeps pushing. Trigger
// pairs get no push (no contact response): theirs begin on an overlap.
void PhysicsWorld::Impl::Contacts() {
    std::vector<Touch>& now = touches;
    now.clear();
    const auto& swept = world.SweepManifolds();
    sweeps.clear();
    for (int i = 0; i < swept.size(); ++i) sweeps.push_back(swept[i]);
    std::sort(sweeps.begin(), sweeps.end(), std::less<>());
    int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        int points = m->getNumContacts();
        if (points == 0) continue;
        const PhysicsProxy* p0 = ProxyOf(m->getBody0());
        const PhysicsProxy* p1 = ProxyOf(m->getBody1());
        if (!p0 || !p1 || !ProxiesInteract(*p0, *p1)) continue;
        int best = 0;
        bool pushed = false;
        for (int k = 0; k < points; ++k) {
            const btManifoldPoint& q = m->getContactPoint(k);
            if (q.getDistance() < m->getContactPoint(best).getDistance()) best = k;
            pushed = pushed || q.getAppliedImpulse() > kPushImpulse;
        }
        const btManifoldPoint& pt = m->getContactPoint(best);
        Collider* c0 = PartAt(*p0, pt.m_index0, pt.m_localPointA);
        Collider* c1 = PartAt(*p1, pt.m_index1, pt.m_localPointB);
        if (!c0 || !c1 || c0 == c1) continue;
        Touch t;
        t.trigger = p0->kind == Kind::Trigger || p1->kind == Kind::Trigger;
        t.swap = std::make_tuple(c1->gameObject().id(), c1->link_.serial) <
                 std::make_tuple(c0->gameObject().id(), c0->link_.serial);
        t.a = t.swap ? c1 : c0;
        t.b = t.swap ? c0 : c1;
        t.objectA = t.a->gameObject().id();
        t.serialA = t.a->link_.serial;
        t.objectB = t.b->gameObject().id();
        t.serialB = t.b->link_.serial;
        t.distance = pt.getDistance();
        bool touching = t.distance <= kEnterDistance || (pushed && !t.trigger) ||
                        (t.distance <= kHoldDistance && WasTouching(t));
        if (!touching) continue;
        t.manifold = m;
        t.p0 = p0;
        t.p1 = p1;
        t.point = best;
        t.swept = !sweeps.empty() && std::binary_search(sweeps.begin(), sweeps.end(), m, std::less<>());
        t.order = i;
        now.push_back(t);
    }
    std::sort(now.begin(), now.end(), [](const Touch& x, const Touch& y) { return x.Rank() < y.Rank(); });
    now.erase(std::unique(now.begin(), now.end(),
                          [](const Touch& x, const Touch& y) { return x.Key() == y.Key(); }),
              now.end());

    // Merge with the last step's pairs: gone ones exit, new ones enter, the rest carry on as they were.
    std::vector<ContactPair> next;
    next.reserve(now.size());
    std::vector<ContactPair> ended;
    std::vector<size_t> entered;
    size_t i = 0, k = 0;
    while (i < pairs.size() || k < now.size()) {
        if (k == now.size() || (i < pairs.size() && pairs[i].Key() < now[k].Key())) {
            ended.push_back(std::move(pairs[i++]));
        } else if (i == pairs.size() || now[k].Key() < pairs[i].Key()) {
            entered.push_back(next.size());
            next.push_back(Begin(now[k++]));
        } else {
            next.push_back(std::move(pairs[i++]));
            ++k;
        }
    }
    pairs.swap(next);
    // Handlers may change the world (colliders off, bodies destroyed); the pair lists are settled first.
    for (const ContactPair& e : ended) Deliver(e, false);
    for (size_t index : entered) {
        ContactPair copy = pairs[index];  // a handler may not touch `pairs`, but stay safe from reentry
        Deliver(copy, true);
    }
}

void PhysicsWorld::Impl::Deliver(const ContactPair& pair, bool enter) {
    Collider* a = pair.a.Get();
    Collider* b = pair.b.Get();
    if (!a || !b) return;
    if (pair.trigger) {
        Notify(a->gameObject(), [&](Component& c) {
            if (Collider* other = pair.b.Get()) enter ? c.OnTriggerEnter(*other) : c.OnTriggerExit(*other);
        });
        if (!(b = pair.b.Get()) || !(a = pair.a.Get())) return;
        Notify(b->gameObject(), [&](Component& c) {
            if (Collider* other = pair.a.Get()) enter ? c.OnTriggerEnter(*other) : c.OnTriggerExit(*other);
        });
        return;
    }
    auto about = [&](Collider& other, float sign) {
        Collision hit;
        hit.collider = &other;
        hit.gameObject = &other.gameObject();
        hit.rigidbody = other.attachedRigidbody();
        if (enter) {
            hit.point = pair.point;
            hit.normal = sign * pair.normal;
            hit.relativeVelocity = sign * pair.relative;
            hit.contactCount = pair.count;
        }
        return hit;
    };
    Collision forA = about(*b, 1.0f);
    Notify(a->gameObject(),
           [&](Component& c) { enter ? c.OnCollisionEnter(forA) : c.OnCollisionExit(forA); });
    if (!(b = pair.b.Get()) || !(a = pair.a.Get())) return;
    Collision forB = about(*a, -1.0f);
    Notify(b->gameObject(),
           [&](Component& c) { enter ? c.OnCollisionEnter(forB) : c.OnCollisionExit(forB); });
}

}  // namespace platform
