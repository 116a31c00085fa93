// The attribution service: start-up with the app key, custom and first events, advert impressions.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace platform {

class EventLog;
class DebugLog;

struct AttributionConfig {
    bool logEnabled = false;
    bool gdprArea = false;
};

struct AttributionAdImpression {
    std::string adPlatform;         // the advert's network
    std::string mediationPlatform;  // "max"
    std::string adId;               // ad unit identifier
    int adType = 0;                 // Rewarded 1, AppOpen 2, Interstitial 3, Banner 8, other 0
    double ecpm = 0;                // revenue per thousand impressions, in `currency`
    std::string currency;
    bool rendered = false;
};

class AttributionService {
  public:
    virtual ~AttributionService() = default;
    virtual void PreInitialize(const std::string& appKey) = 0;
    // `done` gets 0 on success, another code on failure.
    virtual void Initialize(const std::string& appKey, const AttributionConfig& config,
                            std::function<void(int)> done) = 0;
    virtual void TrackCustomEvent(const std::string& name,
                                  const std::map<std::string, std::string>& attributes) = 0;
    virtual void TrackFirstEvent(const std::string& name) = 0;
    virtual void TrackAdImpression(const AttributionAdImpression& impression) = 0;
};

// Writes the wire forms to the event log. Start-up answers at once: code 0 for a well-formed app key
// (16 lower-case hexadecimal characters), code 1 (with a warning) otherwise. The key never reaches the log.
class LocalAttribution : public AttributionService {
  public:
    LocalAttribution(EventLog& log, DebugLog& debug) : log_(log), debug_(debug) {}
    void PreInitialize(const std::string& appKey) override;
    void Initialize(const std::string& appKey, const AttributionConfig& config,
                    std::function<void(int)> done) override;
    void TrackCustomEvent(const std::string& name,
                          const std::map<std::string, std::string>& attributes) override;
    void TrackFirstEvent(const std::string& name) override;
    void TrackAdImpression(const AttributionAdImpression& impression) override;
    static bool IsAppKey(const std::string& key);

  private:
    EventLog& log_;
    DebugLog& debug_;
};

}  // namespace platform
