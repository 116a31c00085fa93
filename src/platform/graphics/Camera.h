// A view into the school: field of view, clip distances, priority. The window draws from the active one:
// the highest `depth` among active, enabled cameras; on a tie the one switched on last (so a fail camera or a
// hiding-spot camera takes over the moment its object is activated, and hands back when it goes).
#pragma once

#include "platform/content/Registry.h"
#include "platform/graphics/Bounds.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

#include <array>

namespace platform {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

class Camera : public Component {
  public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.1f;      // metres
    float farClip = 200.0f;     // metres
    float depth = 0.0f;         // priority: the highest wins
    glm::vec4 background{0.55f, 0.75f, 0.95f, 1.0f};
    LayerMask cullingMask = LayerMask::All();
    // Per layer: objects of that layer farther than this are not drawn (metres; 0 uses farClip).
    std::array<float, 32> layerCullDistances{};

    // The camera the window draws from, or nullptr when none is active.
    static Camera* Main(Engine& engine);

    // The screen (or, headless, the reference size) in pixels.
    glm::ivec2 pixelSize() const;
    float aspect() const;

    // The view looks along the object's forward (+z) with +x to the right of the screen.
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspectRatio) const;
    glm::mat4 viewProjection() const { return projectionMatrix(aspect()) * viewMatrix(); }
    FrustumPlanes frustumPlanes() const { return PlanesFromViewProjection(viewProjection()); }

    // Pixels from the screen's bottom-left corner; z is the distance in front of the camera (negative
    // behind).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // x, y in pixels from the bottom-left corner.
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    void OnEnable() override;
    void OnDisable() override;

    static void Register(ContentRegistry& registry);
};

}  // namespace platform
