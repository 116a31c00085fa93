// The local attribution service: start-up, custom and first events, advert impressions in the event log.
#include "platform/services/Attribution.h"

#include "platform/services/Services.h"

namespace platform {

// Checks the app key's form and writes each attribution call as one record in the event log, while
// warnings go to the debug log. Nothing is remembered between calls, so tracking does not depend
// on an earlier start.
bool LocalAttribution::IsAppKey(const std::string& key) {
    if (key.size() != 16) return false;
    for (char c : key)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

void LocalAttribution::PreInitialize(const std::string& appKey) {
    // Only warns; Initialize tests the key again and decides the result code.
    if (!IsAppKey(appKey))
        debug_.Warning("attribution: the app key is not 16 lower-case hexadecimal characters");
}

void LocalAttribution::Initialize(const std::string& appKey, const AttributionConfig& config,
                                  std::function<void(int)> done) {
    const int code = IsAppKey(appKey) ? 0 : 1;
    if (code != 0) debug_.Warning("attribution: start refused: the app key is not a valid key");
    // A refused start is recorded too, with code 1, and the record is written before done runs, so
    // it precedes whatever done logs.
    log_.Append({{"svc", "attribution"},
                 {"type", "init"},
                 {"log", config.logEnabled},
                 {"gdpr", config.gdprArea},
                 {"code", code}});
    // Runs before Initialize returns; an empty function is allowed.
    if (done) done(code);
}

void LocalAttribution::TrackCustomEvent(const std::string& name,
                                        const std::map<std::string, std::string>& attributes) {
    log_.Append({{"svc", "attribution"}, {"type", "custom"}, {"name", name}, {"attrs", attributes}});
}

void LocalAttribution::TrackFirstEvent(const std::string& name) {
    log_.Append({{"svc", "attribution"}, {"type", "first"}, {"name", name}});
}

void LocalAttribution::TrackAdImpression(const AttributionAdImpression& i) {
    // Values are written as given. ecpm is per thousand impressions, so the caller must have
    // scaled it: 0.004 for one impression arrives as 4.
    log_.Append({{"svc", "attribution"},
                 {"type", "ad_impression"},
                 {"adPlatform", i.adPlatform},
                 {"mediation", i.mediationPlatform},
                 {"adId", i.adId},
                 {"adType", i.adType},
                 {"ecpm", i.ecpm},
                 {"currency", i.currency},
                 {"rendered", i.rendered}});
}

}  // namespace platform
