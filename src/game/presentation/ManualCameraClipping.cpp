// A camera's per-layer clip distances.
#include "presentation/ManualCameraClipping.h"

#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Services.h"

#include <algorithm>

namespace tabby {

// A table of 32 layer distances is filled from content in Awake, then copied to the camera on this
// same object by Start and again by each Update. Before copying, Update settles the default, the
// far plane and the unset entries, so changes made at run time reach the camera on the next frame.
platform::Camera* ManualCameraClipping::Cam() {
    return gameObject().GetComponent<platform::Camera>();
}

void ManualCameraClipping::Awake() {
    oldDefaultClipDistance = defaultClipDistance;
    const auto& registry = engine().registry();
    for (int i = 0; i < 32; ++i) {
        std::string name = registry.LayerName(i);
        auto& entry = layerClipDistances[static_cast<size_t>(i)];
        entry.layerName = name.empty() ? "Layer " + std::to_string(i) : name;
        // Layers past the end of the content list keep 0, which Update later replaces with the
        // default.
        if (static_cast<size_t>(i) < layerDistances.size())
            entry.clipDistance = layerDistances[static_cast<size_t>(i)];
    }
    if (!Cam()) engine().log().Warning(gameObject().name + ": clip distances without a camera");
}

void ManualCameraClipping::ApplyToCamera() {
    if (platform::Camera* camera = Cam())
        for (size_t i = 0; i < 32; ++i) camera->layerCullDistances[i] = layerClipDistances[i].clipDistance;
}

void ManualCameraClipping::Start() {
    ApplyToCamera();
}

void ManualCameraClipping::Update() {
    platform::Camera* camera = Cam();
    if (!camera) return;
    // Entries equal to the previous default follow a changed one: if it goes from 100 to 80, an
    // entry of 100 becomes 80 and one of 30 stays. An entry set on purpose to the default's value
    // follows it too.
    for (auto& e : layerClipDistances)
        if (e.clipDistance == oldDefaultClipDistance) e.clipDistance = defaultClipDistance;
    furthestClipDistance = 0.0f;
    for (const auto& e : layerClipDistances)
        furthestClipDistance = std::max(furthestClipDistance, e.clipDistance);
    // With every entry at 0, the camera's own far plane is kept and becomes the default, so a far
    // plane of 500 gives each layer 500.
    if (furthestClipDistance < camera->nearClip || furthestClipDistance == 0.0f) {
        furthestClipDistance = camera->farClip;
        defaultClipDistance = camera->farClip;
    }
    camera->farClip = furthestClipDistance;
    for (auto& e : layerClipDistances)
        if (e.clipDistance == 0.0f) e.clipDistance = defaultClipDistance;
    // Remembered last, because the default may have been replaced above.
    oldDefaultClipDistance = defaultClipDistance;
    ApplyToCamera();
}

// Changes only the table; the camera gets the values at the next Update.
void ManualCameraClipping::ResetDefaults() {
    for (auto& e : layerClipDistances) e.clipDistance = defaultClipDistance;
}

void ManualCameraClipping::Register(platform::ContentRegistry& r) {
    using M = ManualCameraClipping;
    r.Register<M>("ManualCameraClipping")
        .Field("defaultClipDistance", &M::defaultClipDistance)
        .Field("layerDistances", &M::layerDistances)
        .Op("ResetDefaults", &M::ResetDefaults);
}

}  // namespace tabby
