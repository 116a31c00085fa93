// A character's rag doll: the bone bodies below its model either follow the animated pose (kinematic,
// colliders off) or fall freely, joined at the bones, when a blast or a slap throws the character.
#pragma once

#include "platform/physics/Rigidbody.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace platform {

class Ragdoll : public Component {
  public:
    Ragdoll() = default;
    Ragdoll(const Ragdoll& other);
    ~Ragdoll() override;

    Handle<Rigidbody> hips;    // the body blasts push; empty: the bone named "Hips", else the first bone
    float hipsMass = 100.0f;   // kg
    float boneMass = 4.0f;     // kg, every other bone
    float maxSpeed = 30.0f;    // m/s, no bone ever moves faster
    float swingLimit = 40.0f;  // degrees a bone may bend from its parent bone
    float twistLimit = 20.0f;  // degrees it may twist about itself
    bool physicalOnStart = false;

    // Physical: every bone simulated, its colliders on, joined to its parent bone. Not physical: every bone
    // kinematic, following the pose, its colliders off.
    void SetPhysical(bool physical);
    bool physical() const { return physical_; }

    // The bone bodies, found on the objects below this one (in hierarchy order).
    const std::vector<Handle<Rigidbody>>& bones() const { return link_.bones; }
    Rigidbody* hipsBody() const { return hips.Get(); }
    void AddImpulseToHips(const glm::vec3& impulse);
    // The same impulse and torque impulse on every bone.
    void AddImpulseToBones(const glm::vec3& impulse, const glm::vec3& torqueImpulse = glm::vec3(0.0f));
    // Finds the bones again (after bones were added or removed) and gives them their masses and speed limit.
    void CollectBones();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void MakeJoints();
    void DropJoints();

    struct Link {
        Link() = default;
        Link(const Link&) {}
        Link& operator=(const Link&) { return *this; }
        std::vector<Handle<Rigidbody>> bones;
        std::vector<uint64_t> joints;
    };
    bool physical_ = false;
    Link link_;
};

}  // namespace platform
