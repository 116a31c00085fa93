// The physics world (Bullet): the pair rules, the fixed step and the interface the components and queries
// use.
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/PhysicsWorldImpl.h"

namespace platform {

using detail::ToBt;
using detail::ToGlm;
using namespace detail;  // the module's own helpers
using Kind = detail::PhysicsProxy::Kind;

// Runs the fixed physics step and decides which pairs of objects may interact. OnPhase starts a
// step in the physics phase: scene transforms go into Bullet, pending forces are applied, speeds
// are clamped and recorded, Bullet simulates, and the new poses go back to the scene before
// contacts are handled. Registration, layer and gravity calls work on the same Impl state between
// steps.
PhysicsWorld::Impl::Impl(Engine& e) : engine(e) {
    filter.impl = this;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Bullet then refreshes the bounding boxes of active objects only, so moving a sleeping one
    // requires updating its box explicitly.
    world.setForceUpdateAllAabbs(false);
    world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // With all bits set, every layer starts out colliding with every other.
    layerMatrix.fill(0xFFFFFFFFu);
}

PhysicsWorld::Impl::~Impl() {
    // Constraints go first because removing one touches its bodies, which are freed further down.
    for (auto& [id, j] : joints)
        if (j->inWorld) world.removeConstraint(j->constraint.get());
    joints.clear();
    for (auto& p : proxies) RemoveFromWorld(*p);
    // The components can outlive this world, so their links are cleared before the proxies are
    // destroyed.
    for (Collider* c : colliders) {
        c->link_.proxy = nullptr;
        c->link_.registered = false;
    }
    for (Rigidbody* rb : bodies) {
        rb->link_.proxy = nullptr;
        rb->link_.registered = false;
    }
    proxies.clear();
}

bool PhysicsWorld::Impl::LayersCollide(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    // Row a holds one bit per other layer: LayersCollide(2, 5) reads bit 5 of row 2.
    return (layerMatrix[static_cast<size_t>(a)] >> b) & 1u;
}

bool PhysicsWorld::Impl::ProxiesInteract(const PhysicsProxy& a, const PhysicsProxy& b) const {
    if (&a == &b) return false;
    // Two null owners do not count as the same owner, so unowned colliders are not excluded here.
    if (a.owner && a.owner == b.owner) return false;
    if (!LayersCollide(a.layer, b.layer)) return false;
    // A trigger needs a body or the controller on at least one side, so it ignores plain static
    // colliders.
    if (a.kind == Kind::Trigger || b.kind == Kind::Trigger) return a.countsAsBody || b.countsAsBody;
    return a.dynamic || b.dynamic;
}

void PhysicsWorld::Impl::ApplyPending(float dt) {
    for (Rigidbody* rb : bodies) {
        Rigidbody::Pending& f = rb->pending_;
        if (!f.any) continue;
        PhysicsProxy* p = rb->link_.proxy;
        if (!p || !p->inWorld || !p->dynamic) {
            // A body that is not in the world yet keeps its pending forces for a later step.
            if (p && p->inWorld) f = {};  // a kinematic body ignores forces
            continue;
        }
        btRigidBody* b = p->rigid();
        float mass = b->getInvMass() > 0 ? 1.0f / b->getInvMass() : 0.0f;
        // Bullet divides an impulse by the mass, so the two mass-independent terms are multiplied
        // by it first. With mass 2 and dt 0.02, a force of 10 adds 0.1 to the speed, while an
        // acceleration of 10 adds 0.2.
        b->applyCentralImpulse(
            ToBt(f.impulse + f.force * dt + mass * (f.acceleration * dt + f.velocityChange)));
        b->applyTorqueImpulse(ToBt(f.torqueImpulse + f.torque * dt));
        glm::vec3 dw = f.angularAcceleration * dt + f.angularVelocityChange;
        // This sets the velocity directly, so the angular factor has to be applied by hand to keep
        // frozen axes still.
        if (dw != glm::vec3(0.0f))
            b->setAngularVelocity(b->getAngularVelocity() + ToBt(dw) * b->getAngularFactor());
        b->activate(true);
        f = {};
    }
}

void PhysicsWorld::Impl::Clamp(PhysicsProxy& p) {
    btRigidBody* b = p.rigid();
    if (!b->isActive()) return;
    const Rigidbody& rb = *p.body;
    if (rb.maxLinearVelocity > 0.0f) {
        btVector3 v = b->getLinearVelocity();
        // Scaling the whole vector keeps its direction: (6, 8, 0) with a limit of 5 becomes (3, 4,
        // 0). A limit of zero or less means no limit.
        if (v.length() > rb.maxLinearVelocity) b->setLinearVelocity(v * (rb.maxLinearVelocity / v.length()));
    }
    if (rb.maxAngularVelocity > 0.0f) {
        btVector3 w = b->getAngularVelocity();
        if (w.length() > rb.maxAngularVelocity)
            b->setAngularVelocity(w * (rb.maxAngularVelocity / w.length()));
    }
}

void PhysicsWorld::Impl::OrderWriteBack() {
    bool sorted = !writeBackDirty;
    if (writeBackDirty) {
        writeBackOrder.clear();
        for (auto& p : proxies)
            if (p->kind == Kind::Body && p->dynamic) writeBackOrder.push_back(p.get());
        writeBackDirty = false;
    }
    int last = -1;
    for (PhysicsProxy* p : writeBackOrder) {
        // Depths are read anew each step because objects can be reparented. An order such as 0, 1,
        // 1, 2 is kept, while 0, 2, 1 causes a sort.
        p->depth = DepthOf(*p->object);
        if (p->depth < last) sorted = false;
        last = p->depth;
    }
    if (!sorted)
        std::stable_sort(writeBackOrder.begin(), writeBackOrder.end(), [](PhysicsProxy* a, PhysicsProxy* b) {
            return std::tie(a->depth, a->order) < std::tie(b->depth, b->order);
        });
}

void PhysicsWorld::Impl::Step(float dt) {
    if (dt <= 0.0f) return;
    lastStep = dt;
    SyncTransforms();
    writesAtStepSync = Transform::writeCount();
    ApplyPending(dt);
    for (auto& p : proxies) {
        if (!p->inWorld) continue;
        if (p->kind == Kind::Body && p->dynamic) Clamp(*p);
        btRigidBody* b = p->rigid();
        // Triggers are ghost objects, not rigid bodies, so the upcast gives null for them.
        if (!b) continue;
        if (p->dynamic) {
            p->preLinear = ToGlm(b->getLinearVelocity());
            p->preAngular = ToGlm(b->getAngularVelocity());
            p->preMove.known = true;
        } else {
            // Kinematic velocities come from the move since the last step; only a contact that begins asks
            // for them, so the move is kept and the velocity worked out then.
            p->preMove.known = false;
            p->preMove.from = b->getInterpolationWorldTransform();
            p->preMove.to = b->getWorldTransform();
            p->preMove.seconds = dt;
        }
    }
    // With zero substeps Bullet advances once by exactly dt, with no time accumulator or
    // interpolation of its own.
    world.stepSimulation(dt, 0, dt);
    ++steps;
    LetTriggersRest();

    OrderWriteBack();
    for (PhysicsProxy* p : writeBackOrder) {
        if (!p->inWorld) continue;
        btRigidBody* b = p->rigid();
        // Gravity and the solver may have pushed the speed over its limit during the step, so it
        // is clamped again.
        Clamp(*p);
        if (!b->isActive()) continue;
        const btTransform& t = b->getWorldTransform();
        // Parents come first in this order; writing one later would carry its already placed
        // children along.
        p->object->transform().SetPositionAndRotation(ToGlm(t.getOrigin()), ToGlm(t.getRotation()));
    }
    // Versions are read in a second pass, after all poses are written, so they cover every change
    // made by this write-back.
    for (PhysicsProxy* p : writeBackOrder) p->syncedVersion = p->object->transform().version();
    needsSync = true;
    Contacts();
}

// --- PhysicsWorld
// -------------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}
// Defined here because destroying the unique_ptr needs the complete Impl type.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::OnPhase(Engine& engine, TickPhase phase) {
    if (phase == TickPhase::PhysicsStep) Step(engine.clock().fixedDeltaTime());
}

void PhysicsWorld::Step(float seconds) {
    impl_->Step(seconds);
}
void PhysicsWorld::SyncTransforms() {
    impl_->SyncTransforms();
}

glm::vec3 PhysicsWorld::gravity() const {
    return ToGlm(impl_->world.getGravity());
}
void PhysicsWorld::SetGravity(const glm::vec3& g) {
    impl_->world.setGravity(ToBt(g));
    // Bullet's world call passes the new gravity to active bodies only. Sleeping ones are set and
    // woken here, or they would stay at rest under the old value.
    for (auto& p : impl_->proxies)
        if (p->kind == Kind::Body && p->dynamic && p->body->useGravity) {
            p->rigid()->setGravity(ToBt(g));
            p->rigid()->activate(true);
        }
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    // Both directions are written so the matrix stays symmetric: switching off 2 and 5 clears bit
    // 5 in row 2 and bit 2 in row 5.
    auto set = [&](int x, int y) {
        uint32_t bit = 1u << y;
        auto& row = impl_->layerMatrix[static_cast<size_t>(x)];
        row = collide ? (row | bit) : (row & ~bit);
    };
    set(a, b);
    set(b, a);
    // Bullet asks the pair filter when boxes begin to overlap, so pairs it already holds need a
    // refresh to follow the new rule.
    for (auto& p : impl_->proxies) impl_->Refresh(*p);
}

bool PhysicsWorld::GetLayerCollision(int a, int b) const {
    return impl_->LayersCollide(a, b);
}

LayerMask PhysicsWorld::CollisionMask(int layer) const {
    // Out-of-range layers match everything, in line with LayersCollide.
    if (layer < 0 || layer > 31) return LayerMask::All();
    return LayerMask{impl_->layerMatrix[static_cast<size_t>(layer)]};
}

uint64_t PhysicsWorld::stepCount() const {
    return impl_->steps;
}
int PhysicsWorld::colliderCount() const {
    return static_cast<int>(impl_->colliders.size());
}
int PhysicsWorld::bodyCount() const {
    return static_cast<int>(impl_->bodies.size());
}

void PhysicsWorld::Add(Collider& collider) {
    impl_->AddCollider(collider, *this);
}
void PhysicsWorld::Remove(Collider& collider) {
    impl_->RemoveCollider(collider);
}
void PhysicsWorld::Add(Rigidbody& body) {
    impl_->AddBody(body, *this);
}
void PhysicsWorld::Remove(Rigidbody& body) {
    // Joints of a body that leaves wait for it in their records; a hinge's own component removes its record.
    impl_->RemoveBody(body);
}
void PhysicsWorld::ApplySettings(Rigidbody& body) {
    // A body without a proxy has nothing to update in Bullet yet, so the call does nothing.
    if (PhysicsProxy* p = body.link_.proxy) impl_->ApplyBodySettings(*p, false);
}

}  // namespace platform
