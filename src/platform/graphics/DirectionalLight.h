// The sun of the school: one directional light with soft shading and an ambient fill. The last one switched
// on lights the scene; with none the window uses a default light.
#pragma once

#include "platform/content/Registry.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace platform {

class DirectionalLight : public Component {
  public:
    glm::vec3 direction{-0.35f, -1.0f, 0.45f};  // world direction the light travels; need not be unit length
    glm::vec3 colour{1.0f, 0.97f, 0.9f};
    float intensity = 1.0f;
    glm::vec3 ambient{0.42f, 0.45f, 0.52f};  // added to every lit surface, shadowed or not
    float shadowStrength = 0.55f;            // 0 no shadows, 1 black shadows

    // The light of the scene, or nullptr when none is active.
    static DirectionalLight* Active(Engine& engine);
    glm::vec3 unitDirection() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Register(ContentRegistry& registry);
};

}  // namespace platform
