// The scene's directional light.
#include "platform/graphics/DirectionalLight.h"

#include "platform/graphics/GraphicsSystem.h"
#include "platform/scene/Engine.h"

namespace platform {

// With a graphics system its choice is final, even when that is nullptr; the scene is searched
// only when the engine has no such system.
DirectionalLight* DirectionalLight::Active(Engine& engine) {
    if (auto* g = GraphicsSystem::Of(engine)) return g->ActiveLight();
    return engine.FindObjectOfType<DirectionalLight>();
}

// The field may have any length, so it is scaled here: (0, -2, 0) gives (0, -1, 0). A direction of
// almost zero length cannot be normalised and falls back to straight down.
glm::vec3 DirectionalLight::unitDirection() const {
    float len = glm::length(direction);
    return len > 1e-6f ? direction / len : glm::vec3(0, -1, 0);
}

// Without a graphics system nothing is registered, and Active() searches the scene instead.
void DirectionalLight::OnEnable() {
    if (auto* g = GraphicsSystem::Of(engine())) g->Add(*this);
}
void DirectionalLight::OnDisable() {
    if (auto* g = GraphicsSystem::Of(engine())) g->Remove(*this);
}

void DirectionalLight::Register(ContentRegistry& registry) {
    registry.Register<DirectionalLight>("DirectionalLight")
        .Field("direction", &DirectionalLight::direction)
        .Field("colour", &DirectionalLight::colour)
        .Field("intensity", &DirectionalLight::intensity)
        .Field("ambient", &DirectionalLight::ambient)
        .Field("shadowStrength", &DirectionalLight::shadowStrength);
}

}  // namespace platform
