// The physics world's joints: hinges and the rag dolls' ball joints.

#include "platform/physics/PhysicsWorldImpl.h"

namespace platform {

using detail::ToBt;
using detail::ToGlm;
using namespace detail;  // the module's own helpers
using Kind = detail::PhysicsProxy::Kind;

// Keeps a record for each joint and turns it into a Bullet constraint only while the bodies it
// links are in the simulation. Adding a joint just stores the record and raises dirty flags;
// SyncJoints later checks JointReady, builds the constraint, applies hinge settings and puts it in
// the world. A constraint points straight at Bullet bodies, so DropJointsOf discards it when a
// proxy goes, while the record and its saved frames stay for a rebuild.
bool PhysicsWorld::Impl::JointUses(const JointRecord& j, const PhysicsProxy& p) {
    Rigidbody* a = j.body.Get();
    Rigidbody* b = j.connected.Get();
    return (a && a->link_.proxy == &p) || (b && b->link_.proxy == &p);
}

bool PhysicsWorld::Impl::JointReady(const JointRecord& j) {
    Rigidbody* body = j.body.Get();
    Rigidbody* other = j.connected.Get();
    PhysicsProxy* a = body ? body->link_.proxy : nullptr;
    PhysicsProxy* b = other ? other->link_.proxy : nullptr;
    // With toWorld unset, a connected body that has gone makes the joint wait; it does not turn
    // into a joint to the world.
    return a && a->inWorld && (j.toWorld || (b && b->inWorld));
}

void PhysicsWorld::Impl::AddJointToWorld(JointRecord& j) {
    // The true argument stops the two linked bodies from colliding with each other.
    world.addConstraint(j.constraint.get(), true);
    j.inWorld = true;
}

void PhysicsWorld::Impl::DropJointsOf(PhysicsProxy& p) {
    for (auto& [id, j] : joints)
        if (JointUses(*j, p)) {
            // Removing a constraint touches both of its Bullet bodies, so this must run before the
            // proxy's body is freed.
            if (j->inWorld) world.removeConstraint(j->constraint.get());
            j->inWorld = false;
            j->constraint.reset();
        }
}

void PhysicsWorld::Impl::BuildJoint(JointRecord& j) {
    // The handles and proxies are used unchecked, so JointReady must hold before this is called.
    btRigidBody* body = j.body->link_.proxy->rigid();
    btRigidBody* other = j.toWorld ? &btTypedConstraint::getFixedBody() : j.connected->link_.proxy->rigid();
    // The frames are worked out once, from the poses at the first build. A rebuilt joint therefore
    // keeps its original rest pose instead of taking the current, perhaps bent, one as zero.
    if (!j.framesSet) {
        btTransform world0;
        if (j.kind == JointRecord::Kind::Hinge) {
            const Transform& t = j.body->transform();
            world0 = FrameFromAxis(ToBt(t.TransformPoint(j.anchor)), ToBt(t.TransformDirection(j.axis)));
        } else {
            world0 = FrameFromAxis(ToBt(j.anchor), ToBt(j.axis));
        }
        // The same world frame is expressed in each body's own space: with an unrotated body at x
        // = 2 and an anchor at world x = 3, the local anchor is x = 1.
        j.frameBody = body->getWorldTransform().inverse() * world0;
        j.frameConnected = j.toWorld ? world0 : other->getWorldTransform().inverse() * world0;
        j.framesSet = true;
    }
    if (j.kind == JointRecord::Kind::Hinge) {
        // The joint's own body is Bullet's body B and the other one is A; JointSpeed relies on
        // this order.
        auto c =
            std::make_unique<btGeneric6DofSpring2Constraint>(*other, *body, j.frameConnected, j.frameBody);
        c->setLinearLowerLimit(btVector3(0, 0, 0));
        c->setLinearUpperLimit(btVector3(0, 0, 0));
        j.constraint = std::move(c);
        // The new constraint has none of the hinge's settings yet, so ApplyHinge must write them
        // even if the fields did not change.
        j.settingsApplied = false;
    } else {
        auto c = std::make_unique<btConeTwistConstraint>(*other, *body, j.frameConnected, j.frameBody);
        c->setLimit(j.swing, j.swing, j.twist);
        j.constraint = std::move(c);
    }
}

void PhysicsWorld::Impl::ApplyHinge(JointRecord& j) {
    if (!j.hinge || !j.constraint) return;
    const HingeJoint& h = *j.hinge;
    auto want =
        std::make_tuple(h.useSpring, h.spring, h.damper, h.targetAngle, h.useLimits, h.minAngle, h.maxAngle);
    if (j.settingsApplied && want == j.applied) return;
    auto* c = static_cast<btGeneric6DofSpring2Constraint*>(j.constraint.get());
    // Bullet measures the angle the other way round from the right-hand rule about the axis.
    float lo = h.useLimits ? -glm::radians(std::max(h.minAngle, h.maxAngle)) : 1.0f;
    // Negating swaps the ends, so the larger angle gives the lower limit: -30 to 90 degrees
    // becomes lo = -1.57 and hi = 0.52 radians. Taking max and min also accepts fields given in
    // reverse.
    float hi = h.useLimits ? -glm::radians(std::min(h.minAngle, h.maxAngle)) : -1.0f;  // lo > hi: free
    c->setAngularLowerLimit(btVector3(lo, 0, 0));
    c->setAngularUpperLimit(btVector3(hi, 0, 0));
    // Index 3 is rotation about the frame's X axis, the hinge axis; 0 to 2 are the linear axes.
    c->enableSpring(3, h.useSpring);
    c->setStiffness(3, std::max(h.spring, 0.0f));
    c->setDamping(3, std::max(h.damper, 0.0f));
    c->setEquilibriumPoint(3, -glm::radians(h.targetAngle));
    j.applied = want;
    j.settingsApplied = true;
    // A sleeping body would not react to the new settings until something else woke it.
    if (PhysicsProxy* p = j.body->link_.proxy; p && p->inWorld) p->object3d->activate(true);
}

void PhysicsWorld::Impl::SyncJoints() {
    // A ball joint only waits for its two bones to be in the world; that changes only when a body joins,
    // leaves or is rebuilt. A hinge's settings are plain fields, read every time.
    const bool structural = jointsDirty;
    jointsDirty = false;
    for (auto& [id, jp] : joints) {
        JointRecord& j = *jp;
        if (!structural && j.kind == JointRecord::Kind::Ball) continue;
        if (!JointReady(j)) {
            // The constraint leaves the world but is kept, so it can be added again without a
            // rebuild.
            if (j.inWorld) {
                world.removeConstraint(j.constraint.get());
                j.inWorld = false;
            }
            continue;
        }
        if (!j.constraint) BuildJoint(j);
        if (j.kind == JointRecord::Kind::Hinge) ApplyHinge(j);
        if (!j.inWorld) AddJointToWorld(j);
    }
}

uint64_t PhysicsWorld::AddBallJoint(Rigidbody& body, Rigidbody& connected, const glm::vec3& worldAnchor,
                                    float swingDegrees, float twistDegrees) {
    auto j = std::make_unique<JointRecord>();
    j->kind = JointRecord::Kind::Ball;
    j->body = &body;
    j->connected = &connected;
    j->toWorld = false;
    j->anchor = worldAnchor;
    glm::vec3 along = body.transform().position() - connected.transform().position();
    // Bodies at nearly the same position give no usable direction, so up is taken instead.
    j->axis = glm::length(along) > 1e-4f ? along : glm::vec3(0, 1, 0);
    j->swing = glm::radians(std::max(swingDegrees, 0.0f));
    j->twist = glm::radians(std::max(twistDegrees, 0.0f));
    uint64_t id = ++impl_->nextJoint;
    impl_->joints[id] = std::move(j);
    impl_->structureDirty = impl_->jointsDirty = true;
    return id;
}

uint64_t PhysicsWorld::Add(HingeJoint& hinge) {
    auto* body = hinge.gameObject().GetComponent<Rigidbody>();
    // Without a Rigidbody on the same object no record is stored, and 0 is returned.
    if (!body) return 0;
    auto j = std::make_unique<JointRecord>();
    j->kind = JointRecord::Kind::Hinge;
    j->body = body;
    j->connected = hinge.connectedBody;
    j->toWorld = !hinge.connectedBody;
    j->hinge = &hinge;
    j->anchor = hinge.anchor;
    j->axis = hinge.axis;
    uint64_t id = ++impl_->nextJoint;
    impl_->joints[id] = std::move(j);
    impl_->structureDirty = impl_->jointsDirty = true;
    return id;
}

void PhysicsWorld::RemoveJoint(uint64_t joint) {
    auto it = impl_->joints.find(joint);
    if (it == impl_->joints.end()) return;
    // The world holds only a raw pointer, so the constraint must leave it before erasing the
    // record frees it.
    if (it->second->inWorld) impl_->world.removeConstraint(it->second->constraint.get());
    impl_->joints.erase(it);
    impl_->jointsDirty = true;
}

float PhysicsWorld::JointAngle(uint64_t joint) const {
    auto it = impl_->joints.find(joint);
    // The kind is checked before the cast below, because a ball joint holds a different constraint
    // class.
    if (it == impl_->joints.end() || !it->second->constraint || it->second->kind != JointRecord::Kind::Hinge)
        return 0.0f;
    auto* c = static_cast<btGeneric6DofSpring2Constraint*>(it->second->constraint.get());
    // Brings the angle up to date with the current body poses; the sign is then turned back, as in
    // ApplyHinge.
    c->calculateTransforms();
    return -glm::degrees(c->getAngle(0));
}

float PhysicsWorld::JointSpeed(uint64_t joint) const {
    auto it = impl_->joints.find(joint);
    if (it == impl_->joints.end() || !it->second->constraint) return 0.0f;
    const btTypedConstraint& c = *it->second->constraint;
    btVector3 axis =
        c.getRigidBodyB().getWorldTransform().getBasis() * it->second->frameBody.getBasis().getColumn(0);
    // Only the relative spin along the hinge axis counts, and it needs no sign change: B at 2
    // rad/s and A at 0.5 give 1.5, about 86 degrees per second.
    btScalar w = (c.getRigidBodyB().getAngularVelocity() - c.getRigidBodyA().getAngularVelocity()).dot(axis);
    return glm::degrees(w);
}

}  // namespace platform
