// Position, rotation and scale of a scene object, local to its parent.
#include "platform/scene/Transform.h"

#include "platform/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace platform {

namespace {
// Stores a pose local to the parent and derives world values on demand, keeping each result under
// its own bit in kept_. World setters convert their value into the parent's space and go through
// the local setters, which end in Touched: it stamps a new version and drops the kept values here
// and below. A value may be kept here only if the parent keeps something too, because Invalidate
// stops at the first transform that keeps nothing. The free functions at the end convert between
// quaternions, angles in degrees and look directions.
uint64_t gTransformWrites = 0;  // shared counter so versions order writes across objects
}

Transform* Transform::parent() const {
    SceneObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

void Transform::Touched() {
    ownVersion_ = ++gTransformWrites;
    Invalidate();
}

uint64_t Transform::writeCount() { return gTransformWrites; }

// Drops all bits at once, so a position write also makes rotation, scale and version be worked out
// again.
void Transform::Invalidate() const {
    if (kept_ == 0) return;  // nothing kept here, so nothing below either
    kept_ = 0;
    for (SceneObject* child : owner_.children()) child->transform().Invalidate();
}

uint64_t Transform::version() const {
    if (!(kept_ & kVersionKept)) {
        Transform* p = parent();
        // The newest write on the way to the root wins: own version 5 under a parent at 7 gives 7.
        // Asking the parent also makes it keep its version, so a later write there reaches this
        // one.
        worldVersion_ = p ? std::max(ownVersion_, p->version()) : ownVersion_;
        kept_ |= kVersionKept;
    }
    return worldVersion_;
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    Touched();
}
void Transform::SetLocalRotation(const glm::quat& r) {
    // Kept at unit length, so that turning a point by it does not also scale the point.
    localRotation_ = glm::normalize(r);
    Touched();
}
void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    Touched();
}
// Angles are rebuilt from the quaternion and may differ from those set: -30 reads back as 330, and
// a pitch of 100 as pitch 80 with yaw and roll 180.
glm::vec3 Transform::localEulerAngles() const { return EulerFromQuat(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }

glm::mat4 Transform::localToWorld() const {
    // Applied right to left: scale, turn, shift. The matrix is built anew on each call.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    if (Transform* p = parent()) return p->localToWorld() * local;
    return local;
}
glm::mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

glm::vec3 Transform::position() const {
    if (!(kept_ & kPositionKept)) {
        if (Transform* p = parent()) {
            p->position();  // kept there first, so a write to the parent reaches this value
            // With an unturned parent at x = 10 and scale 2, local x = 1 gives world x = 12.
            worldPosition_ = p->TransformPoint(localPosition_);
        } else {
            worldPosition_ = localPosition_;
        }
        kept_ |= kPositionKept;
    }
    return worldPosition_;
}
glm::quat Transform::rotation() const {
    if (!(kept_ & kRotationKept)) {
        Transform* p = parent();
        worldRotation_ = p ? p->rotation() * localRotation_ : localRotation_;
        kept_ |= kRotationKept;
    }
    return worldRotation_;
}
glm::vec3 Transform::lossyScale() const {
    if (!(kept_ & kScaleKept)) {
        Transform* p = parent();
        // Multiplies axis by axis and ignores rotation, so it is only approximate when a turned
        // child sits under an unevenly scaled parent.
        worldScale_ = p ? p->lossyScale() * localScale_ : localScale_;
        kept_ |= kScaleKept;
    }
    return worldScale_;
}
void Transform::SetPosition(const glm::vec3& p) {
    if (Transform* par = parent()) {
        SetLocalPosition(par->InverseTransformPoint(p));
    } else {
        SetLocalPosition(p);
    }
}
void Transform::SetRotation(const glm::quat& r) {
    if (Transform* par = parent()) {
        // Solves parent * local = r for local, which is why the inverse stands on the left.
        SetLocalRotation(glm::inverse(par->rotation()) * r);
    } else {
        SetLocalRotation(r);
    }
}
glm::vec3 Transform::eulerAngles() const { return EulerFromQuat(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }
void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& r) {
    // The order is free, as each conversion depends on the parent and not on this object's other
    // values.
    SetPosition(p);
    SetRotation(r);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    // Each ancestor in turn, from this one up: scale, turn, then shift into its parent's space.
    glm::vec3 p = local;
    for (const Transform* t = this; t; t = t->parent())
        p = t->localPosition_ + t->localRotation_ * (t->localScale_ * p);
    return p;
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    glm::vec3 inParent = world;
    // Recursion undoes the outermost ancestor first, the reverse of TransformPoint. Each level
    // then takes off shift, turn and scale: x = 7 with shift 5 and scale 2 gives 1.
    if (Transform* par = parent()) inParent = par->InverseTransformPoint(world);
    glm::vec3 d = glm::inverse(localRotation_) * (inParent - localPosition_);
    // An axis scaled to zero has no inverse, so its coordinate becomes 0 instead of a division by
    // zero.
    return {localScale_.x != 0 ? d.x / localScale_.x : 0, localScale_.y != 0 ? d.y / localScale_.y : 0,
            localScale_.z != 0 ? d.z / localScale_.z : 0};
}

void Transform::RotateAround(const glm::vec3& axis, float degrees) {
    // Multiplying on the left turns about a world axis. The position stays put, and the axis must
    // not be zero because it is normalized.
    SetRotation(glm::angleAxis(glm::radians(degrees), glm::normalize(axis)) * rotation());
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    glm::vec3 dir = worldTarget - position();
    // A target closer than about 1e-6 gives no usable direction, so the rotation is left alone.
    if (glm::dot(dir, dir) < 1e-12f) return;
    SetRotation(LookRotation(dir, worldUp));
}

glm::quat QuatFromEuler(const glm::vec3& d) {
    // Yaw about Y, then pitch about X, then roll about Z (applied Z first).
    glm::quat y = glm::angleAxis(glm::radians(d.y), glm::vec3(0, 1, 0));
    glm::quat x = glm::angleAxis(glm::radians(d.x), glm::vec3(1, 0, 0));
    glm::quat z = glm::angleAxis(glm::radians(d.z), glm::vec3(0, 0, 1));
    return y * x * z;
}

glm::vec3 EulerFromQuat(const glm::quat& q) {
    glm::mat3 m = glm::mat3_cast(q);
    // m = Ry * Rx * Rz; m[col][row].
    float sx = -m[2][1];
    // Rounding can push the sine just past 1, where asin would return NaN.
    sx = glm::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Up to about 89.2 degrees of pitch, its cosine is large enough for yaw and roll to be read
    // separately.
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near straight up or down, yaw and roll turn about the same line, so yaw takes both:
        // pitch 90, yaw 50, roll 20 reads back as yaw 30, roll 0.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    // Brings an angle into 0 up to but not including 360. The second loop also catches a tiny
    // negative that rounds to exactly 360 after the addition.
    auto wrap = [](float deg) {
        while (deg < 0) deg += 360.0f;
        while (deg >= 360.0f) deg -= 360.0f;
        return deg;
    };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    glm::vec3 f = glm::normalize(forward);
    glm::vec3 r = glm::cross(up, f);
    // If up is parallel to forward the cross product vanishes, so Z stands in for up; if forward
    // lies along Z as well, the next line falls back to X as right.
    if (glm::dot(r, r) < 1e-10f) r = glm::cross(glm::vec3(0, 0, 1), f);
    if (glm::dot(r, r) < 1e-10f) r = glm::vec3(1, 0, 0);
    r = glm::normalize(r);
    // Up is rebuilt at right angles to forward, so the argument only hints at the roll. It needs
    // no normalizing, since f and r are perpendicular unit vectors.
    glm::vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

}  // namespace platform
