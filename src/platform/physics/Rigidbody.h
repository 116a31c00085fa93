// A simulated body: thrown items, doors, rag-doll bones, spilled soda cans; or a kinematic body that
// follows its transform (agents, animated props) and pushes the simulated ones.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace platform {

class PhysicsWorld;
namespace detail {
struct PhysicsProxy;
}

enum class ForceMode {
    Force,           // N (or N·m), spread over the next step
    Acceleration,    // m/s² (or rad/s²) regardless of mass, over the next step
    Impulse,         // N·s (or N·m·s), at once
    VelocityChange,  // m/s (or rad/s) regardless of mass, at once
};

class Rigidbody : public Component {
  public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    // Settings. The world reads them at every step, so plain writes take effect at the next step; the
    // calls below apply them at once.
    float mass = 1.0f;          // kg
    float drag = 0.0f;          // 1/s: each step the velocity loses drag·dt of itself
    float angularDrag = 0.05f;  // 1/s, the same for spin
    bool useGravity = true;
    bool isKinematic = false;  // moved by its transform (animation, tweens, agents), never by forces
    bool freezeRotationX = false;
    bool freezeRotationY = false;
    bool freezeRotationZ = false;
    float maxLinearVelocity = 0.0f;   // m/s, 0 for no limit
    float maxAngularVelocity = 7.0f;  // rad/s, 0 for no limit

    // World velocities at the centre of mass (the object's origin).
    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;  // rad/s
    void SetAngularVelocity(const glm::vec3& w);
    void SetKinematic(bool kinematic);
    void SetUseGravity(bool on);

    // Forces and impulses in world space; they act at the next physics step, and only on a simulated body.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddImpulse(const glm::vec3& impulse) { AddForce(impulse, ForceMode::Impulse); }
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void AddTorqueImpulse(const glm::vec3& torque) { AddTorque(torque, ForceMode::Impulse); }
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint,
                            ForceMode mode = ForceMode::Force);
    void AddImpulseAtPosition(const glm::vec3& impulse, const glm::vec3& worldPoint) {
        AddForceAtPosition(impulse, worldPoint, ForceMode::Impulse);
    }

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class PhysicsWorld;
    // What the game asked for since the last step, applied by the world just before it.
    struct Pending {
        glm::vec3 force{0.0f}, acceleration{0.0f}, impulse{0.0f}, velocityChange{0.0f};
        glm::vec3 torque{0.0f}, angularAcceleration{0.0f}, torqueImpulse{0.0f}, angularVelocityChange{0.0f};
        bool any = false;
    };
    struct Link {
        Link() = default;
        Link(const Link&) {}
        Link& operator=(const Link&) { return *this; }
        Handle<PhysicsWorld> world;
        detail::PhysicsProxy* proxy = nullptr;
        glm::vec3 velocity{0.0f}, angularVelocity{0.0f};  // kept while the body is not in the world
        bool registered = false;
        bool needsBuild = false;
    };
    void AddPending(glm::vec3 Pending::*slot, const glm::vec3& value);
    Pending pending_;
    Link link_;
};

}  // namespace platform
