// A hinge with a switchable spring: joins and leaves the physics world with its component.
#include "platform/physics/HingeJoint.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"

namespace platform {

// link_ is left out, so a copy starts unjoined and gets its own joint in OnEnable. A new setting
// must be added to this list or copies lose it.
HingeJoint::HingeJoint(const HingeJoint& o)
    : Component(o),
      connectedBody(o.connectedBody),
      anchor(o.anchor),
      axis(o.axis),
      useSpring(o.useSpring),
      spring(o.spring),
      damper(o.damper),
      targetAngle(o.targetAngle),
      useLimits(o.useLimits),
      minAngle(o.minAngle),
      maxAngle(o.maxAngle) {}

HingeJoint::~HingeJoint() {
    OnDisable();
}

void HingeJoint::OnEnable() {
    // A nonzero id means already joined; adding again would overwrite it and leave the first joint
    // with no id to remove it by.
    if (link_.joint) return;
    if (PhysicsWorld* w = engine().system<PhysicsWorld>()) {
        link_.world = w;
        link_.joint = w->Add(*this);
    }
}

void HingeJoint::OnDisable() {
    if (PhysicsWorld* w = link_.world.Get(); w && link_.joint) w->RemoveJoint(link_.joint);
    // Zeroing the id lets OnDestroy and the destructor repeat this call without removing the joint
    // twice.
    link_.joint = 0;
}

void HingeJoint::OnDestroy() {
    OnDisable();
}

float HingeJoint::angle() const {
    PhysicsWorld* w = link_.world.Get();
    return w && link_.joint ? w->JointAngle(link_.joint) : 0.0f;
}

float HingeJoint::velocity() const {
    PhysicsWorld* w = link_.world.Get();
    return w && link_.joint ? w->JointSpeed(link_.joint) : 0.0f;
}

}  // namespace platform
