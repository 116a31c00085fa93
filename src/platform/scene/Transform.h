// Position, rotation and scale of a scene object, local to its parent; Y up, forward +Z.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

namespace platform {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& gameObject() const { return owner_; }
    Transform* parent() const;

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& r);
    void SetLocalScale(const glm::vec3& s);
    // Degrees, applied in the order Z, X, Y (roll, pitch, yaw).
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& p);
    void SetRotation(const glm::quat& r);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& r);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 localToWorld() const;
    glm::mat4 worldToLocal() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const { return glm::inverse(rotation()) * world; }

    void Translate(const glm::vec3& worldDelta) { SetPosition(position() + worldDelta); }
    // Turns about the world axis by degrees.
    void RotateAround(const glm::vec3& axis, float degrees);
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    // Increases on every write to this transform or to an ancestor's, so followers (bodies, agents)
    // can tell an outside write from their own.
    uint64_t version() const;
    // Increases on every write to any transform: a follower that saw the same count has nothing to catch up.
    static uint64_t writeCount();

    // The parent changed (the scene object calls it): the world pose is read afresh.
    void ParentChanged() { Invalidate(); }

private:
    // The world pose is read far more often than written (bodies, agents, the camera, the game each ask
    // several times a tick), so it is kept and worked out again only after a write to this transform or an
    // ancestor's. Each value is computed the same way, in the same order, as walking the chain would, so a
    // kept value is bit for bit the one a fresh walk gives. A value is only ever kept when the parent's
    // is: so a transform whose values are all stale has stale descendants, and a write stops there.
    enum : uint8_t { kPositionKept = 1, kRotationKept = 2, kScaleKept = 4, kVersionKept = 8 };

    SceneObject& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    uint64_t ownVersion_ = 0;
    mutable uint8_t kept_ = 0;
    mutable glm::vec3 worldPosition_{0.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 worldScale_{1.0f};
    mutable uint64_t worldVersion_ = 0;
    void Touched();
    void Invalidate() const;
};

// Helpers on rotations in degrees, the unit of the game's rules.
glm::quat QuatFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuat(const glm::quat& q);
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));

}  // namespace platform
