// Reports the revenue of every paid advert to app analytics and to attribution.
#include "monetisation/FirebaseMaxPaidEvents.h"

#include "monetisation/SolarEngineObject.h"
#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

namespace tabby {

namespace {
// The network's revenue callbacks stay subscribed for the whole run, as the network's own are, so the
// adverts shown after the splash has gone are reported too.
class RevenueListener : public platform::AdListener {
  public:
    void OnAdRevenuePaid(platform::AdFormat format, const std::string& unit, const platform::AdInfo& info) override {
        platform::Engine* e = platform::Engine::Current();
        if (!e) return;
        const bool inter = format == platform::AdFormat::Interstitial;
        e->log().Info("QX >> " + unit);
        e->log().Info(inter ? "QX >> AppLovin:iad:OnPaidEvent" : "QX >> Applovin:rad:OnPaidEvent");
        FirebaseMaxPaidEvents::OnAdRevenuePaidEvent(unit, info);
        if (auto* solar = SolarEngineObject::instance.Get())
            solar->TrackSolarEngineAdImpression(inter ? "Interstitial" : "Rewarded", info);
        else
            e->log().Warning("advert revenue: no attribution object to track the impression");
    }
};
RevenueListener gRevenueListener;
}  // namespace

void FirebaseMaxPaidEvents::Start() {
    engine().services().ads().AddListener(&gRevenueListener);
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
