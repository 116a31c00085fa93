// Registers the presentation utilities' component types: each class registers its own fields and operations.
#include "presentation/PresentationComponents.h"

#include "presentation/FrustumCulling.h"
#include "presentation/LightmapSwitcher.h"
#include "presentation/ManualCameraClipping.h"
#include "presentation/RenderSettingsManager.h"

namespace tabby {

void RegisterPresentationComponents(platform::ContentRegistry& registry) {
    RenderSettingsManager::Register(registry);
    FrustumCulling::Register(registry);
    ManualCameraClipping::Register(registry);
    LightmapSwitcher::Register(registry);
}

}  // namespace tabby
