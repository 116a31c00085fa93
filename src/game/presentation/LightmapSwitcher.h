// Day and night lighting for a set of shapes: two light maps (the day's and the night's colour) added to
// the scene's list before the first frame, a shape set switched onto either, and everything put back as it
// was.
#pragma once

#include "core/GameLayer.h"

#include "platform/graphics/GraphicsSystem.h"
#include "platform/graphics/MeshShape.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

#include <utility>
#include <vector>

namespace platform {
class ContentRegistry;
}

namespace tabby {

class LightmapSwitcher : public platform::Component {
  public:
    std::vector<platform::Handle<platform::MeshShape>> targetMeshRenderers;
    glm::vec4 dayLightmapColorTexture{1.0f, 0.96f, 0.88f, 1.0f};
    glm::vec4 nightLightmapColorTexture{0.35f, 0.4f, 0.65f, 1.0f};
    std::vector<platform::LightmapData> originalSceneLightmaps;
    platform::LightmapData dayLightmapData, nightLightmapData;
    std::vector<std::pair<platform::Handle<platform::MeshShape>, int>> originalLightmapIndices;
    std::vector<std::pair<platform::Handle<platform::MeshShape>, glm::vec4>> originalScaleOffsets;
    int dayLightmapIndex = -1, nightLightmapIndex = -1;

    void Start() override;

    // Kept for the scenes that name them; the lighting changes through ApplyLightmap.
    void SetDayLightmap() {}
    void SetNightLightmap() {}
    void ApplyLightmap(int index);
    void ResetToOriginalLightmap();
    void UpdateLightProbes();

    static void Register(platform::ContentRegistry& registry);
};

}  // namespace tabby
