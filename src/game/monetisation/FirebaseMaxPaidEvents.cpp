// Reports the revenue of every paid advert to app analytics and to attribution.
#include "monetisation/FirebaseMaxPaidEvents.h"

#include "monetisation/SolarEngineObject.h"
#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

namespace tabby {

namespace {
// One paid advert of either format: the debug lines, app analytics' "ad_impression", attribution.
void ReportPaid(bool interstitial, const std::string& adUnitId, const platform::AdInfo& info) {
    platform::Engine* e = platform::Engine::Current();
    if (!e) return;
    e->log().Info("QX >> " + adUnitId);
    e->log().Info(interstitial ? "QX >> AppLovin:iad:OnPaidEvent" : "QX >> Applovin:rad:OnPaidEvent");
    FirebaseMaxPaidEvents::OnAdRevenuePaidEvent(adUnitId, info);
    if (auto* solar = SolarEngineObject::instance.Get())
        solar->TrackSolarEngineAdImpression(interstitial ? "Interstitial" : "Rewarded", info);
    else
        e->log().Warning(std::string("advert revenue: no attribution object to track the ") +
                         (interstitial ? "interstitial" : "rewarded") + " impression");
}

// The network's revenue callbacks stay subscribed for the whole run, as the network's own are, so the
// adverts shown after the splash has gone are reported too.
class RevenueListener : public platform::AdListener {
  public:
    void OnAdRevenuePaid(platform::AdFormat format, const std::string& unit,
                         const platform::AdInfo& info) override {
        ReportPaid(format == platform::AdFormat::Interstitial, unit, info);
    }
};
RevenueListener gRevenueListener;
}  // namespace

void FirebaseMaxPaidEvents::Start() {
    engine().services().ads().AddListener(&gRevenueListener);
}

void FirebaseMaxPaidEvents::InterstitialAd_OnPaidEvent(const std::string& adUnitId,
                                                       const platform::AdInfo& info) {
    ReportPaid(true, adUnitId, info);
}

void FirebaseMaxPaidEvents::RewardedAd_OnPaidEvent(const std::string& adUnitId,
                                                   const platform::AdInfo& info) {
    ReportPaid(false, adUnitId, info);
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
