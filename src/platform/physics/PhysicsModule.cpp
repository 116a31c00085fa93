// Puts the physics module into an engine: the world and the content names of the physics components.
#include "platform/physics/PhysicsModule.h"

#include "platform/content/Registry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Engine.h"

namespace platform {

namespace {
// Registers one collider type with the two fields that colliders share, then returns the builder
// so the caller can chain the fields of its own shape. The members belong to Collider, so T has to
// derive from it.
template <class T>
TypeBuilder<T> ColliderType(ContentRegistry& registry, const char* name) {
    auto type = registry.Register<T>(name);
    type.Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
    return type;
}
}  // namespace

// A second call finds the world and returns at once, so neither the world nor the type names are
// added twice.
void InstallPhysics(Engine& engine) {
    if (engine.system<PhysicsWorld>()) return;
    engine.AddSystem(std::make_unique<PhysicsWorld>(engine));
    ContentRegistry& r = engine.registry();

    ColliderType<BoxCollider>(r, "BoxCollider").Field("size", &BoxCollider::size);
    ColliderType<SphereCollider>(r, "SphereCollider").Field("radius", &SphereCollider::radius);
    ColliderType<CapsuleCollider>(r, "CapsuleCollider")
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
    // These fields point straight at the vectors, past SetMesh, so writing them leaves the mesh
    // revision as it was. Once the shape has been built, follow a change of the points with
    // MeshChanged().
    ColliderType<MeshCollider>(r, "MeshCollider")
        .Field("vertices", &MeshCollider::vertices)
        .Field("indices", &MeshCollider::indices)
        .Field("convex", &MeshCollider::convex);

    // Field writes need no call into physics: the world compares the body settings with those it
    // last applied at each sync. The two speed caps are not part of that comparison; they are read
    // straight from the component around each step.
    r.Register<Rigidbody>("Rigidbody")
        .Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("freezeRotationX", &Rigidbody::freezeRotationX)
        .Field("freezeRotationY", &Rigidbody::freezeRotationY)
        .Field("freezeRotationZ", &Rigidbody::freezeRotationZ)
        .Field("maxLinearVelocity", &Rigidbody::maxLinearVelocity)
        .Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity)
        .Op("WakeUp", &Rigidbody::WakeUp)
        .Op("Sleep", &Rigidbody::Sleep);

    // connectedBody, anchor and axis are copied when the joint is added to the world, so later
    // writes to them leave an existing joint alone. The spring and limit fields are compared at
    // each joint sync and do take effect on a live door.
    r.Register<HingeJoint>("HingeJoint")
        .Field("connectedBody", &HingeJoint::connectedBody)
        .Field("anchor", &HingeJoint::anchor)
        .Field("axis", &HingeJoint::axis)
        .Field("useSpring", &HingeJoint::useSpring)
        .Field("spring", &HingeJoint::spring)
        .Field("damper", &HingeJoint::damper)
        .Field("targetAngle", &HingeJoint::targetAngle)
        .Field("useLimits", &HingeJoint::useLimits)
        .Field("minAngle", &HingeJoint::minAngle)
        .Field("maxAngle", &HingeJoint::maxAngle)
        .Op("SetUseSpring", &HingeJoint::SetUseSpring);

    r.Register<Ragdoll>("Ragdoll")
        .Field("hips", &Ragdoll::hips)
        .Field("hipsMass", &Ragdoll::hipsMass)
        .Field("boneMass", &Ragdoll::boneMass)
        .Field("maxSpeed", &Ragdoll::maxSpeed)
        .Field("swingLimit", &Ragdoll::swingLimit)
        .Field("twistLimit", &Ragdoll::twistLimit)
        .Field("physicalOnStart", &Ragdoll::physicalOnStart)
        .Op("SetPhysical", &Ragdoll::SetPhysical);
}

}  // namespace platform
