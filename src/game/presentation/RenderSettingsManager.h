// The start-up quality check: scores the machine from its processor clock, memory and core count, and on a
// weak machine (or when the system says memory is short) lowers the drawing cost and the physics rate,
// showing the notice for a weak device once per install.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <string>

namespace platform {
class ContentRegistry;
struct DeviceSpecs;
}  // namespace platform

namespace tabby {

class RenderSettingsManager : public platform::Component {
  public:
    static inline platform::Handle<RenderSettingsManager> instance;

    static constexpr double kWeakPhysicsStep = 0.03;  // seconds, against the usual 0.02
    static constexpr float kWeakRenderScale = 0.75f;  // of the window's resolution
    static constexpr int kWeakShadowMapSize = 512;    // texels a side

    std::string deviceModel;
    platform::Handle<platform::SceneObject> performancePopup;  // the notice for a weak device
    float machineScore = 0.0f;
    int FramesPerSec = 0;
    float _deviceProcessorFrequency = 0.0f;  // GHz
    float _deviceProcessorCount = 0.0f;
    float totalRam = 0.0f;  // thousands of MB
    float minimumDeviceScore = 45.0f;
    float lowTierDeviceScore = 20.0f;

    // GHz x thousands of MB x cores.
    static float Score(const platform::DeviceSpecs& specs);

    void Awake() override;
    void Start() override;

    void CalculateSystemScore();
    void OptimizeGameplay();
    void LowerTextureLimit(int limit);
    void LowerTextureLimit();
    void DisableAnisotropicTextureAndVSync();
    void OnLowMemory();
    // The notice's OK button.
    void ClosePerformancePopup();
    // Kept for the scenes that name them; they change nothing.
    void SwitchingTurnOffCamera() {}
    void ChangeCamera() {}
    void ResizeTexture() {}

    static void Register(platform::ContentRegistry& registry);
};

}  // namespace tabby
