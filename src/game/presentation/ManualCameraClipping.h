// Per-layer view distances of a camera: small things stop being drawn long before the walls do, and the
// camera's far plane is the farthest of them.
#pragma once

#include "core/GameLayer.h"

#include "platform/graphics/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <array>
#include <string>
#include <vector>

namespace platform {
class ContentRegistry;
}

namespace tabby {

struct LayerClipDistance {
    std::string layerName;
    float clipDistance = 0.0f;  // metres; 0 takes the default
};

class ManualCameraClipping : public platform::Component {
  public:
    float defaultClipDistance = 100.0f;  // metres
    float oldDefaultClipDistance = 0.0f;
    float furthestClipDistance = 0.0f;
    std::array<LayerClipDistance, 32> layerClipDistances{};
    // From content: the clip distance of each layer by its number (missing ones 0, the default).
    std::vector<float> layerDistances;

    void Awake() override;
    void Start() override;
    void Update() override;
    void ResetDefaults();

    static void Register(platform::ContentRegistry& registry);

  private:
    platform::Camera* Cam();
    void ApplyToCamera();
};

}  // namespace tabby
