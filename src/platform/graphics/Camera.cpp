// Cameras: projection, screen mapping and the choice of the active one.
#include "platform/graphics/Camera.h"

#include "platform/graphics/GraphicsSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace platform {

Camera* Camera::Main(Engine& engine) {
    if (auto* g = GraphicsSystem::Of(engine)) return g->ActiveCamera();
    // Without the module's system (a bare test engine) the highest priority in hierarchy order.
    Camera* best = nullptr;
    // On equal depth the later camera in the list wins because of the >=: depths 0, 1, 1 pick the
    // third. Disabled cameras are skipped, and an empty list leaves nullptr.
    for (Camera* c : engine.FindObjectsOfType<Camera>())
        if (c->enabled() && (!best || c->depth >= best->depth)) best = c;
    return best;
}

glm::ivec2 Camera::pixelSize() const {
    // Each side is kept at 1 or more, so a zero-sized screen cannot make aspect() or
    // ScreenPointToRay() divide by zero.
    if (auto* g = GraphicsSystem::Of(engine())) return glm::max(g->screenSize, glm::ivec2(1));
    return {1280, 720};
}

float Camera::aspect() const {
    glm::ivec2 s = pixelSize();
    return static_cast<float>(s.x) / static_cast<float>(s.y);
}

glm::mat4 Camera::viewMatrix() const {
    // Left-handed, as the school is laid out: +x east to the right when facing +z north.
    glm::vec3 p = transform().position();
    glm::quat r = transform().rotation();
    return glm::lookAtLH(p, p + r * glm::vec3(0, 0, 1), r * glm::vec3(0, 1, 0));
}

// Unusable field values are bent into range here and the fields stay as set: near is kept above
// zero, far just beyond near, and the angle off 0 and 180 degrees, where the projection
// degenerates.
glm::mat4 Camera::projectionMatrix(float aspectRatio) const {
    float n = std::max(nearClip, 0.001f);
    float f = std::max(farClip, n * 1.001f);
    return glm::perspectiveLH_NO(glm::radians(glm::clamp(fieldOfView, 1.0f, 179.0f)), aspectRatio, n, f);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec4 clip = viewProjection() * glm::vec4(world, 1.0f);
    glm::vec3 local = glm::vec3(viewMatrix() * glm::vec4(world, 1.0f));
    glm::vec2 size = glm::vec2(pixelSize());
    // A point level with the camera has a w near zero and no place on the screen; the centre
    // stands in for it, still with its depth.
    if (std::abs(clip.w) < 1e-6f) return {size * 0.5f, local.z};
    // Behind the camera w is negative, which mirrors x and y, so check that z is positive before
    // using the pixels.
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {(ndc * 0.5f + 0.5f) * size, local.z};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    // Undoes the pixel mapping of WorldToScreenPoint(): on a 1280-wide screen x = 960 becomes 0.75
    // * 2 - 1 = 0.5.
    glm::vec2 ndc = screen / glm::vec2(pixelSize()) * 2.0f - 1.0f;
    glm::mat4 inv = glm::inverse(viewProjection());
    // Depths -1 and 1 are the near and far planes in this projection, so the ray starts on the
    // near plane and not at the camera's position.
    glm::vec4 a = inv * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 b = inv * glm::vec4(ndc, 1.0f, 1.0f);
    glm::vec3 pa = glm::vec3(a) / a.w, pb = glm::vec3(b) / b.w;
    return {pa, glm::normalize(pb - pa)};
}

void Camera::OnEnable() {
    if (auto* g = GraphicsSystem::Of(engine())) g->Add(*this);
}
void Camera::OnDisable() {
    if (auto* g = GraphicsSystem::Of(engine())) g->Remove(*this);
}

void Camera::Register(ContentRegistry& registry) {
    registry.Register<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("depth", &Camera::depth)
        .Field("background", &Camera::background)
        .Field("cullingMask", &Camera::cullingMask);
}

}  // namespace platform
