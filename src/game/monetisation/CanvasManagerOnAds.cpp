// Hides the visible canvases for a full-screen advert and brings back exactly those.
#include "monetisation/CanvasManagerOnAds.h"

#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"

namespace tabby {

void CanvasManagerOnAds::Start() {
    _instance = this;
}

// Has to be paired with EnablePreviouslyDisabledCanvases: a second call in between finds those
// canvases already disabled and starts a new list without them.
void CanvasManagerOnAds::DisableAllActiveCanvases() {
    activeCanvases.clear();
    for (auto* canvas : engine().FindObjectsOfType<platform::Canvas>(/*includeInactive=*/true)) {
        // Canvases that were already hidden are left out of the list, so bringing the list back
        // cannot reveal them.
        if (!canvas->gameObject().activeInHierarchy() || !canvas->enabled()) continue;
        canvas->SetEnabled(false);
        activeCanvases.emplace_back(canvas);
    }
}

// Handles are kept instead of pointers, so a canvas destroyed during the advert is skipped. The
// list stays until the next disable.
void CanvasManagerOnAds::EnablePreviouslyDisabledCanvases() {
    for (auto& handle : activeCanvases)
        if (auto* canvas = handle.Get()) canvas->SetEnabled(true);
}

void CanvasManagerOnAds::Register(platform::ContentRegistry& registry) {
    registry.Register<CanvasManagerOnAds>("CanvasManagerOnAds")
        .Op("DisableAllActiveCanvases", &CanvasManagerOnAds::DisableAllActiveCanvases)
        .Op("EnablePreviouslyDisabledCanvases", &CanvasManagerOnAds::EnablePreviouslyDisabledCanvases);
}

}  // namespace tabby
