// The day and night light maps of a set of shapes.
#include "presentation/LightmapSwitcher.h"

#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

namespace tabby {

// Start takes a snapshot of the scene's light map list and of each target shape's index and scale
// offset, then appends the day and night maps to the list. ApplyLightmap moves the shapes onto a
// chosen entry, and ResetToOriginalLightmap writes the snapshot back. Without a graphics system
// Start leaves the snapshots empty, so those two have no shapes to change.
void LightmapSwitcher::Start() {
    auto* graphics = platform::GraphicsSystem::Of(engine());
    if (!graphics) {
        engine().log().Warning(gameObject().name + ": no graphics to hold the day and night light maps");
        return;
    }
    originalSceneLightmaps = graphics->lightmaps;
    dayLightmapData.lightmapColor = dayLightmapColorTexture;
    nightLightmapData.lightmapColor = nightLightmapColorTexture;
    originalLightmapIndices.clear();
    originalScaleOffsets.clear();
    for (auto& target : targetMeshRenderers)
        if (platform::MeshShape* shape = target.Get()) {
            // Both lists are filled together, so the same position in each belongs to the same
            // shape. The handle is stored beside the value, so a shape that is gone later is
            // skipped without shifting the others.
            originalLightmapIndices.emplace_back(target, shape->lightmapIndex);
            originalScaleOffsets.emplace_back(target, shape->lightmapScaleOffset);
        }
    std::vector<platform::LightmapData> longer = originalSceneLightmaps;
    // The index is the list's size just before the append: with three scene maps, day becomes 3
    // and night 4. Existing entries keep their places, so shapes outside the target set still
    // point at their own maps.
    dayLightmapIndex = static_cast<int>(longer.size());
    longer.push_back(dayLightmapData);
    nightLightmapIndex = static_cast<int>(longer.size());
    longer.push_back(nightLightmapData);
    graphics->lightmaps = std::move(longer);
}

// The index counts into the graphics system's whole list, not just the two added maps, and is not
// range-checked. Each shape's recorded scale offset is written back along with it.
void LightmapSwitcher::ApplyLightmap(int index) {
    for (size_t i = 0; i < originalScaleOffsets.size(); ++i)
        if (platform::MeshShape* shape = originalScaleOffsets[i].first.Get()) {
            shape->lightmapIndex = index;
            shape->lightmapScaleOffset = originalScaleOffsets[i].second;
        }
}

void LightmapSwitcher::ResetToOriginalLightmap() {
    for (size_t i = 0; i < originalLightmapIndices.size(); ++i)
        if (platform::MeshShape* shape = originalLightmapIndices[i].first.Get()) {
            shape->lightmapIndex = originalLightmapIndices[i].second;
            shape->lightmapScaleOffset = originalScaleOffsets[i].second;
        }
    // Restoring the list also takes the day and night maps out of it, which is why the shapes are
    // moved back to their old indices first.
    if (auto* graphics = platform::GraphicsSystem::Of(engine())) graphics->lightmaps = originalSceneLightmaps;
    UpdateLightProbes();
}

// Sets blended probes on every target shape that still exists; the earlier setting is not
// recorded, so a reset does not bring it back.
void LightmapSwitcher::UpdateLightProbes() {
    for (auto& target : targetMeshRenderers)
        if (platform::MeshShape* shape = target.Get())
            shape->lightProbeUsage = platform::MeshShape::LightProbes::BlendProbes;
}

void LightmapSwitcher::Register(platform::ContentRegistry& r) {
    using L = LightmapSwitcher;
    r.Register<L>("LightmapSwitcher")
        .Field("targetMeshRenderers", &L::targetMeshRenderers)
        .Field("dayLightmapColorTexture", &L::dayLightmapColorTexture)
        .Field("nightLightmapColorTexture", &L::nightLightmapColorTexture)
        .Op("SetDayLightmap", &L::SetDayLightmap)
        .Op("SetNightLightmap", &L::SetNightLightmap)
        .Op("ApplyLightmap", &L::ApplyLightmap)
        .Op("ResetToOriginalLightmap", &L::ResetToOriginalLightmap)
        .Op("UpdateLightProbes", &L::UpdateLightProbes);
}

}  // namespace tabby
