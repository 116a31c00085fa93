// The attribution service's start-up, first open and advert impressions.
#include "monetisation/SolarEngineObject.h"

#include "core/PrefManager.h"
#include "monetisation/Analytics.h"
#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"
#include "platform/store/SettingsStore.h"

namespace tabby {

// Keeps one attribution object alive across scene loads, starts the service through it and passes
// advert impressions on. Awake settles which copy is the instance, Start lets only that copy
// begin, and the service's answer arrives later in OnSolarInitCallback. A zero code there raises
// isSolarEngineInitialized, which impressions depend on.
void SolarEngineObject::Awake() {
    // The service starts once per app run: a splash loaded again brings a copy that leaves at once.
    if (instance && instance.Get() != this) {
        engine().Destroy(&gameObject());
        return;
    }
    instance = this;
    engine().DontDestroyOnLoad(&gameObject());
}

void SolarEngineObject::Start() {
    // A copy turned away by Awake is not the instance, so even if its Start runs it cannot start
    // the service a second time.
    if (instance.Get() == this) InitSolarSDK();
}

void SolarEngineObject::InitSolarSDK() {
    // The flag is raised only by a successful answer, so calling this again after a failed start
    // makes a new attempt.
    if (isSolarEngineInitialized) return;
    Analytics::LogDesignEvent("Solar:Init");
    auto& attribution = engine().services().attribution();
    attribution.PreInitialize(appKey);
    platform::AttributionConfig config;
    config.logEnabled = true;
    config.gdprArea = true;
    // The answer may come after this object has gone; the handle then gives null and the answer is
    // dropped.
    platform::Handle<SolarEngineObject> self(this);
    attribution.Initialize(appKey, config, [self](int code) {
        if (auto* me = self.Get()) me->OnSolarInitCallback(code);
    });
}

void SolarEngineObject::OnSolarInitCallback(int code) {
    if (code != 0) {
        Analytics::LogDesignEvent("Solar:InitFailed");
        return;
    }
    isSolarEngineInitialized = true;
    if (PrefManager::FirstGameLaunch()) {
        auto& attribution = engine().services().attribution();
        attribution.TrackCustomEvent("firstOpen", {{"isInit", "true"}});
        attribution.TrackFirstEvent("firstAppOpen");
        // Still 1: the splash loader clears the first-launch flag once it has stored its own markers, and
        // from then on this start-up sends no first open again.
        engine().store().SetInt("FirstGameLaunch", 1);
    }
    Analytics::LogDesignEvent("Solar:InitSuccess");
}

void SolarEngineObject::TrackSolarEngineAdImpression(const std::string& adType,
                                                     const platform::AdInfo& info) {
    // An impression that comes before the successful answer is dropped with a warning, not queued
    // for later.
    if (!isSolarEngineInitialized) {
        engine().log().Warning("attribution: not started; " + adType + " impression not tracked");
        return;
    }
    platform::AttributionAdImpression imp;
    imp.adPlatform = info.networkName;
    imp.mediationPlatform = "max";
    imp.adId = info.adUnitIdentifier;
    imp.adType = GetAdFormat(adType);
    // Revenue is for one impression and eCPM is per thousand: 0.002 becomes 2.0.
    imp.ecpm = info.revenue * 1000.0;
    imp.currency = "USD";
    imp.rendered = true;
    engine().services().attribution().TrackAdImpression(imp);
    engine().log().Info("attribution: " + adType + " impression tracked");
}

// Names must match exactly, including case: "Interstitial" gives 3, while "interstitial" falls
// through to 0.
int SolarEngineObject::GetAdFormat(const std::string& adType) {
    if (adType == "Rewarded") return 1;
    if (adType == "AppOpen") return 2;
    if (adType == "Interstitial" || adType == "2ndInterstitial") return 3;
    if (adType == "Banner") return 8;
    return 0;
}

void SolarEngineObject::Register(platform::ContentRegistry& registry) {
    registry.Register<SolarEngineObject>("SolarEngineObject").Field("appKey", &SolarEngineObject::appKey);
}

}  // namespace tabby
