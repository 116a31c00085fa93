// The player's orbit camera.
#include "platform/graphics/FollowCamera.h"

#include "platform/graphics/GraphicsSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// What the camera's sweep skips so the target never blocks its own camera: its rigid body, which holds all
// its solid shapes; else the body its collider moves with, or that collider (the cat's character controller).
const Component* OwnShapes(const SceneObject& t) {
    if (Rigidbody* body = t.GetComponent<Rigidbody>()) return body;
    Collider* own = t.GetComponent<Collider>();
    if (!own) return nullptr;
    // The collider may move with a body that GetComponent did not find on the target itself;
    // ignoring that body is preferred to ignoring the one collider.
    if (Rigidbody* body = own->attachedRigidbody()) return body;
    return own;
}

}  // namespace

void FollowCamera::ApplyLook(const glm::vec2& lookDegrees) {
    if (!acceptLook) return;
    // Yaw wraps into -180..180 so it cannot grow without limit: with lookScale 1, 170 plus a look
    // of 20 gives -170.
    yaw = std::remainder(yaw + lookDegrees.x * lookScale, 360.0f);
    // The inner max keeps the clamp's range valid when maxPitch is below minPitch; pitch then
    // stays at minPitch.
    pitch = glm::clamp(pitch + lookDegrees.y * lookScale, minPitch, std::max(minPitch, maxPitch));
}

void FollowCamera::Follow() {
    SceneObject* t = target.Get();
    if (!t) return;
    // Pitch applies first, about the camera's own x axis, then yaw about the world's up, so the
    // view never rolls.
    glm::quat rotation = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) *
                         glm::angleAxis(glm::radians(pitch), glm::vec3(1, 0, 0));
    glm::vec3 pivot = t->transform().position() + glm::vec3(0, height, 0);
    glm::vec3 back = rotation * glm::vec3(0, 0, -1);
    float allowed = ClearDistance(*t, pivot, back, std::max(distance, 0.0f));

    Micros now = engine().clock().realNow();
    // A shorter clear distance is taken at once, so the camera does not linger behind an obstacle;
    // only the way back out is eased. A negative current_ means there is no earlier distance to
    // ease from.
    if (current_ < 0.0f || allowed <= current_) {
        current_ = allowed;
    } else {
        float seconds = static_cast<float>(MicrosToSeconds(std::max<Micros>(now - lastFollow_, 0)));
        // From 2 m with 5 m clear, a returnSpeed of 4 and 0.1 s since the last call, the camera
        // moves out to 2.4 m. The min stops it from passing the clear distance.
        current_ = std::min(allowed, current_ + std::max(returnSpeed, 0.0f) * seconds);
    }
    // Stored on both branches, so the next easing step covers only the time since this call.
    lastFollow_ = now;
    transform().SetPositionAndRotation(pivot + back * current_, rotation);
}

float FollowCamera::ClearDistance(const SceneObject& t, const glm::vec3& pivot, const glm::vec3& back,
                                  float wanted) {
    // Capped at the wanted distance, since std::clamp below needs its lower bound no higher than
    // its upper one. With wanted 0.3 and minDistance 0.5 this is 0.3, and the next line returns
    // without a sweep.
    float nearest = std::min(std::max(minDistance, 0.0f), wanted);
    if (collisionMask.bits == 0 || wanted <= nearest) return wanted;
    QueryFilter filter;
    filter.mask = collisionMask;
    filter.triggers = QueryTriggers::Ignore;
    filter.ignoreOwner = OwnShapes(t);
    RaycastHit hit;
    if (!Physics::SphereCast(engine(), pivot, collisionRadius, back, hit, wanted, filter)) return wanted;
    // A hit nearer than the minimum does not pull the camera in further: with minDistance 0.5, a
    // hit at 0.2 gives 0.5.
    return std::clamp(hit.distance, nearest, wanted);
}

// Built from yaw alone, so looking up or down neither tilts nor shortens it: yaw 0 gives +z, yaw
// 90 gives +x.
glm::vec3 FollowCamera::planarForward() const {
    float r = glm::radians(yaw);
    return {std::sin(r), 0.0f, std::cos(r)};
}

// A quarter turn clockwise, seen from above, from planarForward(): yaw 0 gives +x, yaw 90 gives
// -z.
glm::vec3 FollowCamera::planarRight() const {
    float r = glm::radians(yaw);
    return {std::cos(r), 0.0f, -std::sin(r)};
}

void FollowCamera::OnEnable() {
    if (auto* g = GraphicsSystem::Of(engine())) g->Add(*this);
    // No jump on the first drawn frame after the camera comes on, and no easing out from where it was
    // when it went off.
    current_ = -1.0f;
    // Must come after the reset above, or it would ease from the old distance. Without a target it
    // returns early and the reset holds until a target is there to follow.
    Follow();
}
void FollowCamera::OnDisable() {
    if (auto* g = GraphicsSystem::Of(engine())) g->Remove(*this);
}

void FollowCamera::Register(ContentRegistry& registry) {
    registry.Register<FollowCamera>("FollowCamera")
        .Field("target", &FollowCamera::target)
        .Field("distance", &FollowCamera::distance)
        .Field("height", &FollowCamera::height)
        .Field("yaw", &FollowCamera::yaw)
        .Field("pitch", &FollowCamera::pitch)
        .Field("minPitch", &FollowCamera::minPitch)
        .Field("maxPitch", &FollowCamera::maxPitch)
        .Field("lookScale", &FollowCamera::lookScale)
        .Field("acceptLook", &FollowCamera::acceptLook)
        .Field("collisionMask", &FollowCamera::collisionMask)
        .Field("collisionRadius", &FollowCamera::collisionRadius)
        .Field("minDistance", &FollowCamera::minDistance)
        .Field("returnSpeed", &FollowCamera::returnSpeed);
}

}  // namespace platform
