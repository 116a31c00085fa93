// Reports the revenue of every paid advert to app analytics and to attribution.
#include "monetisation/FirebaseMaxPaidEvents.h"

#include "monetisation/SolarEngineObject.h"
#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

namespace tabby {

void FirebaseMaxPaidEvents::Start() {
    // The advertising network calls the two handlers below from its revenue callbacks once it is wired
    // in; the local stand-in has none to deliver.
    engine().log().Info("advert revenue: waiting for the advertising network's revenue callbacks");
}

void FirebaseMaxPaidEvents::InterstitialAd_OnPaidEvent(const std::string& adUnitId,
                                                       const platform::AdInfo& info) {
    engine().log().Info("QX >> " + adUnitId);
    engine().log().Info("QX >> AppLovin:iad:OnPaidEvent");
    OnAdRevenuePaidEvent(adUnitId, info);
    if (auto* solar = SolarEngineObject::instance.Get())
        solar->TrackSolarEngineAdImpression("Interstitial", info);
    else
        engine().log().Warning("advert revenue: no attribution object to track the interstitial impression");
}

void FirebaseMaxPaidEvents::RewardedAd_OnPaidEvent(const std::string& adUnitId,
                                                   const platform::AdInfo& info) {
    engine().log().Info("QX >> " + adUnitId);
    engine().log().Info("QX >> Applovin:rad:OnPaidEvent");
    OnAdRevenuePaidEvent(adUnitId, info);
    if (auto* solar = SolarEngineObject::instance.Get())
        solar->TrackSolarEngineAdImpression("Rewarded", info);
    else
        engine().log().Warning("advert revenue: no attribution object to track the rewarded impression");
}

void FirebaseMaxPaidEvents::OnAdRevenuePaidEvent(const std::string& /*adUnitId*/,
                                                 const platform::AdInfo& info) {
    platform::Engine* e = platform::Engine::Current();
    if (!e) return;
    e->services().appAnalytics().LogEvent("ad_impression", {{"ad_platform", std::string("AppLovin")},
                                                            {"ad_source", info.networkName},
                                                            {"ad_unit_name", info.adUnitIdentifier},
                                                            {"ad_format", info.adFormat},
                                                            {"value", info.revenue},
                                                            {"currency", std::string("USD")}});
}

void FirebaseMaxPaidEvents::Register(platform::ContentRegistry& registry) {
    registry.Register<FirebaseMaxPaidEvents>("FirebaseMaxPaidEvents");
}

}  // namespace tabby
