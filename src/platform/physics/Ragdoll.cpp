// A character's rag doll: bone bodies that follow the pose or fall freely, joined at the bones.
#include "platform/physics/Ragdoll.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace platform {

// Switches a character's bone bodies between following the pose and free simulation, keeping
// joints only while the rag doll is both physical and enabled. Awake gathers the bones before
// applying the starting mode, since the mode switch walks the gathered list. Later switches drop
// the joints, change every live bone, then join them again; enabling and disabling touch only the
// joints. Copying carries over the settings alone, so a copy starts with no bones, no joints and
// not physical.
Ragdoll::Ragdoll(const Ragdoll& o)
    : Component(o),
      hips(o.hips),
      hipsMass(o.hipsMass),
      boneMass(o.boneMass),
      maxSpeed(o.maxSpeed),
      swingLimit(o.swingLimit),
      twistLimit(o.twistLimit),
      physicalOnStart(o.physicalOnStart) {}

Ragdoll::~Ragdoll() {
    DropJoints();
}

void Ragdoll::Awake() {
    CollectBones();
    SetPhysical(physicalOnStart);
}

void Ragdoll::OnEnable() {
    if (physical_) MakeJoints();
}

void Ragdoll::OnDisable() {
    DropJoints();
}

void Ragdoll::CollectBones() {
    link_.bones.clear();
    // A body on the rag doll's own object is left out, so it is never switched or joined as a
    // bone.
    for (Rigidbody* rb : gameObject().GetComponentsInChildren<Rigidbody>(true))
        if (&rb->gameObject() != &gameObject()) link_.bones.emplace_back(rb);
    if (!hips) {
        if (SceneObject* named = gameObject().FindInChildren("Hips"))
            if (auto* rb = named->GetComponent<Rigidbody>()) hips = rb;
        if (!hips && !link_.bones.empty()) hips = link_.bones.front();
    }
    for (auto& h : link_.bones)
        if (Rigidbody* rb = h.Get()) {
            // With default masses, hips plus ten other bones total 100 + 10 * 4 = 140 kg.
            rb->mass = rb == hips.Get() ? hipsMass : boneMass;
            rb->maxLinearVelocity = maxSpeed;
        }
}

void Ragdoll::SetPhysical(bool on) {
    // MakeJoints does nothing while joints exist, so dropping them first lets a repeated switch to
    // physical rejoin the bones in their present pose.
    DropJoints();
    physical_ = on;
    for (auto& h : link_.bones) {
        Rigidbody* rb = h.Get();
        if (!rb) continue;
        rb->SetKinematic(!on);
        for (Collider* c : rb->gameObject().GetComponents<Collider>()) c->SetEnabled(on);
    }
    // While inactive, only physical_ is remembered, and OnEnable makes the joints later.
    if (on && isActiveAndEnabled()) MakeJoints();
}

void Ragdoll::MakeJoints() {
    if (!link_.joints.empty()) return;
    PhysicsWorld* world = engine().system<PhysicsWorld>();
    if (!world) return;
    for (auto& h : link_.bones) {
        Rigidbody* bone = h.Get();
        if (!bone) continue;
        // The parent bone: the nearest object above with a bone body, below the rag doll's own object.
        Rigidbody* parentBone = nullptr;
        // Objects without a bone body are stepped over: a hand below a bodiless wrist joins the
        // forearm above. A topmost bone finds no parent and gets no joint.
        for (SceneObject* o = bone->gameObject().parent(); o && o != &gameObject() && !parentBone;
             o = o->parent())
            for (auto& other : link_.bones)
                if (Rigidbody* rb = other.Get(); rb && &rb->gameObject() == o) parentBone = rb;
        if (parentBone)
            link_.joints.push_back(world->AddBallJoint(*bone, *parentBone, bone->transform().position(),
                                                       swingLimit, twistLimit));
    }
}

void Ragdoll::DropJoints() {
    if (link_.joints.empty()) return;
    if (PhysicsWorld* world = engine().system<PhysicsWorld>())
        for (uint64_t id : link_.joints) world->RemoveJoint(id);
    // Emptying the list makes a second drop harmless, as when destruction follows disabling.
    link_.joints.clear();
}

void Ragdoll::AddImpulseToHips(const glm::vec3& impulse) {
    if (Rigidbody* rb = hips.Get()) rb->AddImpulse(impulse);
}

void Ragdoll::AddImpulseToBones(const glm::vec3& impulse, const glm::vec3& torqueImpulse) {
    for (auto& h : link_.bones)
        if (Rigidbody* rb = h.Get()) {
            // The impulse isn't scaled by mass, so 40 N s adds 10 m/s to a 4 kg bone but 0.4 m/s
            // to 100 kg hips.
            rb->AddImpulse(impulse);
            if (torqueImpulse != glm::vec3(0.0f)) rb->AddTorqueImpulse(torqueImpulse);
        }
}

}  // namespace platform
