// The machine's score and the quality cuts for weak machines.
#include "presentation/RenderSettingsManager.h"

#include "core/Constant.h"
#include "core/PrefManager.h"

#include "platform/content/Registry.h"
#include "platform/graphics/GraphicsSystem.h"
#include "platform/scene/Engine.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/Services.h"

#include <sstream>

namespace tabby {

namespace {

// The score as the design event writes it: the float's shortest plain form ("43.2", "48").
std::string ScoreText(float score) {
    // A stream's default format keeps six significant digits and drops trailing zeros, so 43.20001
    // also comes out as "43.2".
    std::ostringstream s;
    s << score;
    return s.str();
}

}  // namespace

// For example 2400 MHz, 6000 MB and 8 cores give 2.4 x 6 x 8 = 115.2. Dividing by a float keeps
// the fraction; 4096 MB counts as 4.096.
float RenderSettingsManager::Score(const platform::DeviceSpecs& d) {
    return d.processorFrequencyMHz / 1000.0f * (d.systemMemoryMB / 1000.0f) *
           static_cast<float>(d.processorCount);
}

void RenderSettingsManager::Awake() {
    instance = this;
    if (auto* device = platform::DeviceInfo::Of(engine())) {
        // The callback holds a handle and not a bare this, and resolves it when the warning comes,
        // so a call after the component is gone does nothing.
        platform::Handle<RenderSettingsManager> self(this);
        device->OnLowMemory(*this, [self] {
            if (auto* s = self.Get()) s->OnLowMemory();
        });
    }
}

void RenderSettingsManager::Start() {
    // The object outlives scene loads, so its answer to low memory goes on working after the first
    // scene.
    engine().DontDestroyOnLoad(&gameObject());
    if (auto* graphics = platform::GraphicsSystem::Of(engine())) graphics->quality.targetFrameRate = 60;
    CalculateSystemScore();
}

void RenderSettingsManager::CalculateSystemScore() {
    auto* device = platform::DeviceInfo::Of(engine());
    // Without a device the score fields keep their old values and no cut is made, since a score of
    // zero would count as weak.
    if (!device) {
        engine().log().Warning("no device to score: the quality stays as it is");
        return;
    }
    const platform::DeviceSpecs& d = device->specs();
    deviceModel = d.model;
    totalRam = d.systemMemoryMB / 1000.0f;
    _deviceProcessorCount = static_cast<float>(d.processorCount);
    _deviceProcessorFrequency = d.processorFrequencyMHz / 1000.0f;
    // The same product as Score, built from the stored factors. At 2 GHz with 4 cores, 4000 MB
    // gives 32, which is weak against the default limit of 45, while 6000 MB gives 48 and passes.
    machineScore = _deviceProcessorFrequency * totalRam * _deviceProcessorCount;
    Constant::Log("machine score " + ScoreText(machineScore) + " (" + deviceModel + ")");
    // A score equal to the limit counts as weak.
    if (machineScore <= minimumDeviceScore) {
        Constant::Log("The device is low in specs so quality settings may vary accordingly");
        OptimizeGameplay();
    }
}

// Reached from the scoring, from a low memory warning and as a scene operation, so it may run
// several times. The drawing cuts move one way: a scale or shadow map already below the weak value
// is left as it is.
void RenderSettingsManager::OptimizeGameplay() {
    // At 0.03 s physics runs about 33 steps a second, where 0.02 s gives 50.
    engine().clock().SetFixedDeltaTime(kWeakPhysicsStep);
    if (auto* graphics = platform::GraphicsSystem::Of(engine())) {
        graphics->quality.renderScale = std::min(graphics->quality.renderScale, kWeakRenderScale);
        if (graphics->quality.shadowMapSize > kWeakShadowMapSize)
            graphics->quality.shadowMapSize = kWeakShadowMapSize;
    }
    // The int argument picks the overload that sets a fixed level; the one without arguments would
    // go a step further on every repeat.
    LowerTextureLimit(1);
    // The stored flag guards both the event and the notice, so a later low memory call repeats the
    // cuts without reporting or showing them again.
    if (!PrefManager::OptimizationMessageGiven()) {
        PrefManager::SetOptimizationMessageGiven(true);
        Constant::LogDesignEvent("Splash:LowSpecsDevice:MachineScore:" + ScoreText(machineScore));
        if (auto* popup = performancePopup.Get())
            popup->SetActive(true);
        else
            engine().log().Warning("the notice for a weak device is missing");
    }
}

void RenderSettingsManager::LowerTextureLimit(int limit) {
    // Sets the level while none is in force; a limit already above zero stays, even if it differs
    // from the one asked for.
    if (auto* graphics = platform::GraphicsSystem::Of(engine()))
        if (graphics->quality.masterTextureLimit <= 0) graphics->quality.masterTextureLimit = limit;
    DisableAnisotropicTextureAndVSync();
}

// Moves the limit up one step per call. From 0 it goes to 1, 2 and 3, and then stays at 3.
void RenderSettingsManager::LowerTextureLimit() {
    if (auto* graphics = platform::GraphicsSystem::Of(engine()))
        if (graphics->quality.masterTextureLimit <= 2) ++graphics->quality.masterTextureLimit;
    DisableAnisotropicTextureAndVSync();
}

void RenderSettingsManager::DisableAnisotropicTextureAndVSync() {
    auto* graphics = platform::GraphicsSystem::Of(engine());
    if (!graphics) return;
    if (graphics->quality.anisotropicFiltering) graphics->quality.anisotropicFiltering = false;
    if (graphics->quality.vSyncCount >= 1) graphics->quality.vSyncCount = 0;
}

// Applies the same cuts as a weak score, whatever the machine scored.
void RenderSettingsManager::OnLowMemory() {
    Constant::Log("the system is low on memory: lowering the quality");
    OptimizeGameplay();
}

void RenderSettingsManager::ClosePerformancePopup() {
    if (auto* popup = performancePopup.Get()) popup->SetActive(false);
}

void RenderSettingsManager::Register(platform::ContentRegistry& r) {
    using R = RenderSettingsManager;
    r.Register<R>("RenderSettingsManager")
        .Field("performancePopup", &R::performancePopup)
        .Field("minimumDeviceScore", &R::minimumDeviceScore)
        .Field("lowTierDeviceScore", &R::lowTierDeviceScore)
        .Field("FramesPerSec", &R::FramesPerSec)
        .Op("CalculateSystemScore", &R::CalculateSystemScore)
        .Op("OptimizeGameplay", &R::OptimizeGameplay)
        .Op("OnLowMemory", &R::OnLowMemory)
        .Op("ClosePerformancePopup", &R::ClosePerformancePopup)
        .Op("DisableAnisotropicTextureAndVSync", &R::DisableAnisotropicTextureAndVSync)
        .Op("SwitchingTurnOffCamera", &R::SwitchingTurnOffCamera)
        .Op("ChangeCamera", &R::ChangeCamera)
        .Op("ResizeTexture", &R::ResizeTexture);
}

}  // namespace tabby
