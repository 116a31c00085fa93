// The advertising network: interstitial and rewarded adverts loaded per ad unit, shown full screen, with
// their callbacks. The local network fills by a plan from the run's settings and shows a test advert.
#pragma once

#include "platform/services/AdInfo.h"
#include "platform/time/Clock.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class DebugLog;

enum class AdFormat { Interstitial, Rewarded };
// The network's name of the format, as in its advert records ("INTER", "REWARDED").
const char* AdFormatName(AdFormat format);

// What the network tells the game. Every call comes from the network's tick, never from inside one of
// the requests below, and the calls of one tick come in the order they were caused. A listener overrides
// the callbacks it needs.
class AdListener {
  public:
    virtual ~AdListener() = default;
    virtual void OnAdsInitialized() {}
    virtual void OnAdLoaded(AdFormat, const std::string& /*unit*/, const AdInfo&) {}
    virtual void OnAdLoadFailed(AdFormat, const std::string& /*unit*/, const std::string& /*error*/) {}
    virtual void OnAdDisplayed(AdFormat, const std::string& /*unit*/, const AdInfo&) {}
    virtual void OnAdDisplayFailed(AdFormat, const std::string& /*unit*/, const std::string& /*error*/,
                                   const AdInfo&) {}
    virtual void OnAdClicked(AdFormat, const std::string& /*unit*/, const AdInfo&) {}
    virtual void OnAdRevenuePaid(AdFormat, const std::string& /*unit*/, const AdInfo&) {}
    // Rewarded adverts only, always before their hidden callback.
    virtual void OnAdRewardReceived(const std::string& /*unit*/, const std::string& /*label*/, int /*amount*/,
                                    const AdInfo&) {}
    virtual void OnAdHidden(AdFormat, const std::string& /*unit*/, const AdInfo&) {}
};

// The advert on screen, for whoever draws it.
struct ShownAd {
    AdFormat format = AdFormat::Interstitial;
    std::string unit;
    std::string placement;
    Micros shownAt = 0;  // real game time
};

// Draws a shown advert and says when it closes. Without one, an advert completes at once (headless).
class AdPresenter {
  public:
    virtual ~AdPresenter() = default;
    // The advert is on screen from now until the presenter calls the network's Close.
    virtual void Present(const ShownAd& ad) = 0;
};

class AdvertisingService {
  public:
    virtual ~AdvertisingService() = default;
    // A listener must remove itself before it goes.
    virtual void AddListener(AdListener* listener) = 0;
    virtual void RemoveListener(AdListener* listener) = 0;
    // OnAdsInitialized follows on a later tick.
    virtual void Initialize() = 0;
    virtual bool initialized() const = 0;
    virtual void Load(AdFormat format, const std::string& unit) = 0;
    // Loaded and not on screen.
    virtual bool IsReady(const std::string& unit) const = 0;
    // Not ready: OnAdDisplayFailed on a later tick, and nothing else.
    virtual void Show(AdFormat format, const std::string& unit, const std::string& placement) = 0;
    // A full-screen advert is up.
    virtual bool showing() const = 0;
    // The engine calls this once a tick, with its real game time: due callbacks are delivered.
    virtual void Tick(uint64_t frame, Micros realNow) = 0;
};

// Whether a load fills: "fill" (every one), "never", or a comma list of fill and fail taken in turn by
// each ad unit's loads and then repeated ("fill,fail,fail").
class AdFillPlan {
  public:
    AdFillPlan() = default;
    // nullopt for a text that is none of these.
    static std::optional<AdFillPlan> Parse(const std::string& text);
    bool Fills(size_t loadIndex) const { return steps_[loadIndex % steps_.size()]; }
    const std::string& text() const { return text_; }

  private:
    std::vector<bool> steps_{true};
    std::string text_ = "fill";
};

struct AdNetworkSettings {
    AdFillPlan fill;
    double loadSeconds = 0.5;  // real game time from a load request to its answer
};

// The local network: deterministic fill from the settings, every callback on a later tick than its cause.
class LocalAdNetwork : public AdvertisingService {
  public:
    explicit LocalAdNetwork(DebugLog& log) : log_(log) {}
    void Configure(const AdNetworkSettings& settings) { settings_ = settings; }
    const AdNetworkSettings& settings() const { return settings_; }
    // One ad unit on a plan of its own (a test that fails one format and fills the other).
    void SetUnitPlan(const std::string& unit, const AdFillPlan& plan) { unitPlans_[unit] = plan; }
    // Who draws a shown advert (the window's test advert); none: adverts complete at once.
    void SetPresenter(AdPresenter* presenter) { presenter_ = presenter; }

    void AddListener(AdListener* listener) override;
    void RemoveListener(AdListener* listener) override;
    void Initialize() override;
    bool initialized() const override { return initialized_; }
    void Load(AdFormat format, const std::string& unit) override;
    bool IsReady(const std::string& unit) const override;
    void Show(AdFormat format, const std::string& unit, const std::string& placement) override;
    bool showing() const override { return shown_.has_value(); }
    void Tick(uint64_t frame, Micros realNow) override;

    // The presenter's answers about the advert on screen: a tap on it, and its close (`watchedToEnd`
    // earns a rewarded advert's reward; closing it early earns nothing).
    void Click();
    void Close(bool watchedToEnd);
    const std::optional<ShownAd>& shown() const { return shown_; }

    // What each advert pays, US dollars.
    static constexpr double kInterstitialRevenue = 0.004;
    static constexpr double kRewardedRevenue = 0.012;
    static constexpr const char* kNetworkName = "LocalTestNetwork";

  private:
    enum class Kind {
        Initialized,
        Loaded,
        LoadFailed,
        Displayed,
        DisplayFailed,
        Clicked,
        Revenue,
        Reward,
        Hidden
    };
    struct Pending {
        Kind kind;
        AdFormat format;
        std::string unit;
        std::string error;
        Micros due = 0;
        uint64_t notBeforeFrame = 0;
        uint64_t seq = 0;
    };
    struct Unit {
        enum class State { Idle, Loading, Loaded, Showing } state = State::Idle;
        size_t loads = 0;  // answered loads, the fill plan's index
    };
    void Queue(Kind kind, AdFormat format, const std::string& unit, Micros delay = 0, std::string error = {});
    void Deliver(const Pending& p);
    void Presented();
    AdInfo InfoFor(AdFormat format, const std::string& unit) const;

    DebugLog& log_;
    AdNetworkSettings settings_;
    AdPresenter* presenter_ = nullptr;
    std::vector<AdListener*> listeners_;
    std::vector<Pending> pending_;
    std::map<std::string, Unit> units_;
    std::map<std::string, AdFillPlan> unitPlans_;
    std::optional<ShownAd> shown_;
    bool initialized_ = false;
    bool initializing_ = false;
    bool closing_ = false;  // the shown advert's close has been asked for
    uint64_t frame_ = 0;
    Micros now_ = 0;
    uint64_t seq_ = 0;
};

}  // namespace platform
