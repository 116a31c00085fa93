// Switches listed objects off while the camera cannot see them: outside its view, or hidden behind a wall
// (a ray from the camera to the object's middle meets the wall layer first), and on again once seen.
#pragma once

#include "core/GameLayer.h"

#include "platform/content/ContentValues.h"
#include "platform/graphics/Bounds.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <vector>

namespace platform {
class ContentRegistry;
}

namespace tabby {

class FrustumCulling : public platform::Component {
  public:
    platform::Handle<platform::Camera> mainCamera;
    std::vector<platform::Handle<platform::SceneObject>> objectsToCull;
    platform::LayerMask wallLayer{0};
    platform::FrustumPlanes frustumPlanes{};

    void Start() override;
    void Update() override;

    // The drawn extent of an object and its parts; false when it draws nothing.
    static bool RendererBounds(platform::SceneObject& object, platform::Bounds& bounds);

    static void Register(platform::ContentRegistry& registry);
};

}  // namespace tabby
