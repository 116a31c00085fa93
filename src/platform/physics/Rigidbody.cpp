// A simulated or kinematic body: settings, velocities, forces queued for the next step, sleep.
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsProxy.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

namespace platform {

using detail::ToBt;
using detail::ToGlm;

// Holds one body's settings and passes the game's requests on to physics. While the body has a
// proxy, velocities are read from and written to Bullet; without one they rest in link_. Forces
// take another path: AddForce and AddTorque sum them in pending_, which the world applies just
// before its next step. The copy constructor takes the settings but leaves link_ and pending_ at
// their defaults, so a copy starts unregistered, at rest and with nothing queued.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Component(o),
      mass(o.mass),
      drag(o.drag),
      angularDrag(o.angularDrag),
      useGravity(o.useGravity),
      isKinematic(o.isKinematic),
      freezeRotationX(o.freezeRotationX),
      freezeRotationY(o.freezeRotationY),
      freezeRotationZ(o.freezeRotationZ),
      maxLinearVelocity(o.maxLinearVelocity),
      maxAngularVelocity(o.maxAngularVelocity) {}

Rigidbody::~Rigidbody() {
    // Disabling, destroying and deleting a body can each reach Remove, and the handle is the one
    // guard here, so Remove has to accept a body that has already left.
    if (PhysicsWorld* w = link_.world.Get()) w->Remove(*this);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* w = engine().system<PhysicsWorld>()) w->Add(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* w = link_.world.Get()) w->Remove(*this);
}

void Rigidbody::OnDestroy() {
    OnDisable();
}

glm::vec3 Rigidbody::velocity() const {
    // A proxy need not hold a rigid body, so both are tested before the stored value is used.
    if (link_.proxy)
        if (btRigidBody* b = link_.proxy->rigid()) return ToGlm(b->getLinearVelocity());
    return link_.velocity;
}

glm::vec3 Rigidbody::angularVelocity() const {
    if (link_.proxy)
        if (btRigidBody* b = link_.proxy->rigid()) return ToGlm(b->getAngularVelocity());
    return link_.angularVelocity;
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
    // Settings go first because a plain write to isKinematic may still be waiting, and the dynamic
    // flag tested below has to reflect it.
    if (PhysicsWorld* w = link_.world.Get()) w->ApplySettings(*this);
    if (link_.proxy) {
        if (link_.proxy->dynamic) {
            link_.proxy->rigid()->setLinearVelocity(ToBt(v));
            // Bullet does not move a sleeping body, so a new velocity would have no effect without
            // the wake.
            link_.proxy->rigid()->activate(true);
        }
        return;
    }
    link_.velocity = v;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
    if (PhysicsWorld* world = link_.world.Get()) world->ApplySettings(*this);
    if (link_.proxy) {
        if (link_.proxy->dynamic) {
            link_.proxy->rigid()->setAngularVelocity(ToBt(w));
            link_.proxy->rigid()->activate(true);
        }
        return;
    }
    link_.angularVelocity = w;
}

void Rigidbody::SetKinematic(bool kinematic) {
    isKinematic = kinematic;
    if (PhysicsWorld* w = link_.world.Get()) w->ApplySettings(*this);
}

void Rigidbody::SetUseGravity(bool on) {
    useGravity = on;
    if (PhysicsWorld* w = link_.world.Get()) w->ApplySettings(*this);
}

void Rigidbody::AddPending(glm::vec3 Pending::*slot, const glm::vec3& value) {
    // Requests add up: two forces of 5 N along x before a step act as one of 10 N.
    pending_.*slot += value;
    pending_.any = true;
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            AddPending(&Pending::force, force);
            break;
        case ForceMode::Acceleration:
            AddPending(&Pending::acceleration, force);
            break;
        case ForceMode::Impulse:
            AddPending(&Pending::impulse, force);
            break;
        case ForceMode::VelocityChange:
            AddPending(&Pending::velocityChange, force);
            break;
    }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            AddPending(&Pending::torque, torque);
            break;
        case ForceMode::Acceleration:
            AddPending(&Pending::angularAcceleration, torque);
            break;
        case ForceMode::Impulse:
            AddPending(&Pending::torqueImpulse, torque);
            break;
        case ForceMode::VelocityChange:
            AddPending(&Pending::angularVelocityChange, torque);
            break;
    }
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode) {
    glm::vec3 centre =
        link_.proxy ? ToGlm(link_.proxy->object3d->getWorldTransform().getOrigin()) : transform().position();
    AddForce(force, mode);
    // Torque is the lever arm crossed with the force: a push of (0, 10, 0) at 1 m along x from the
    // centre gives (0, 0, 10).
    AddTorque(glm::cross(worldPoint - centre, force), mode);
}

void Rigidbody::Sleep() {
    if (!link_.proxy || !link_.proxy->dynamic) return;
    btRigidBody* b = link_.proxy->rigid();
    // Clearing both velocities first makes velocity() read zero at once, and an early WakeUp does
    // not resume the old motion.
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    b->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (link_.proxy && link_.proxy->dynamic) link_.proxy->rigid()->activate(true);
}

bool Rigidbody::IsSleeping() const {
    return link_.proxy && link_.proxy->dynamic &&
           link_.proxy->rigid()->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace platform
