// A hinge between a body and another body (or the world), with a spring that can be switched on and off:
// the school's swinging doors that the cat pushes open and that swing back shut. It sits on an object with
// a Rigidbody; angles count from the pose the door had when the hinge last became active.
#pragma once

#include "platform/physics/Rigidbody.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace platform {

class PhysicsWorld;

class HingeJoint : public Component {
  public:
    HingeJoint() = default;
    HingeJoint(const HingeJoint& other);
    ~HingeJoint() override;

    Handle<Rigidbody> connectedBody;   // empty: hinged to the world
    glm::vec3 anchor{0.0f};            // a point of the hinge line, local to this object
    glm::vec3 axis{0.0f, 1.0f, 0.0f};  // the hinge line's direction, local to this object
    // The spring turns the door towards targetAngle. Read at every step.
    bool useSpring = false;
    float spring = 0.0f;       // N·m per radian of error
    float damper = 0.0f;       // N·m·s per radian
    float targetAngle = 0.0f;  // degrees, from the pose the joint was made in
    bool useLimits = false;
    float minAngle = -90.0f;  // degrees
    float maxAngle = 90.0f;

    void SetUseSpring(bool on) { useSpring = on; }
    // The door's turn about the axis from the pose the joint was made in (degrees, right-hand rule).
    float angle() const;
    float velocity() const;  // degrees per second

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    struct Link {
        Link() = default;
        Link(const Link&) {}
        Link& operator=(const Link&) { return *this; }
        Handle<PhysicsWorld> world;
        uint64_t joint = 0;
    };
    Link link_;
};

}  // namespace platform
