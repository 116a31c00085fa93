// The player's orbit camera.
#include "platform/graphics/FollowCamera.h"

#include "platform/graphics/GraphicsSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

#include <cmath>

namespace platform {

void FollowCamera::ApplyLook(const glm::vec2& lookDegrees) {
    if (!acceptLook) return;
    yaw = std::remainder(yaw + lookDegrees.x * lookScale, 360.0f);
    pitch = glm::clamp(pitch + lookDegrees.y * lookScale, minPitch, std::max(minPitch, maxPitch));
}

void FollowCamera::Follow() {
    SceneObject* t = target.Get();
    if (!t) return;
    glm::quat rotation = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) *
                         glm::angleAxis(glm::radians(pitch), glm::vec3(1, 0, 0));
    glm::vec3 pivot = t->transform().position() + glm::vec3(0, height, 0);
    glm::vec3 back = rotation * glm::vec3(0, 0, -distance);
    transform().SetPositionAndRotation(pivot + back, rotation);
}

glm::vec3 FollowCamera::planarForward() const {
    float r = glm::radians(yaw);
    return {std::sin(r), 0.0f, std::cos(r)};
}

glm::vec3 FollowCamera::planarRight() const {
    float r = glm::radians(yaw);
    return {std::cos(r), 0.0f, -std::sin(r)};
}

void FollowCamera::OnEnable() {
    if (auto* g = GraphicsSystem::Of(engine())) g->Add(*this);
    // No jump on the first drawn frame after the camera comes on.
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
        .Field("acceptLook", &FollowCamera::acceptLook);
}

}  // namespace platform
