// The game's one facade over the advertising network: it starts the network, keeps one interstitial and
// one rewarded advert loaded, shows them when a screen asks, hands a rewarded advert's reward to whoever
// asked for it, retries failed loads with a growing wait, and reports every step to analytics.
#pragma once

#include "core/Adverts.h"
#include "core/GameLayer.h"
#include "core/GameTypes.h"
#include "core/Signal.h"

#include "platform/routine/DelayedCall.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/services/Advertising.h"

#include <cstdint>
#include <functional>
#include <string>

namespace platform {
class ContentRegistry;
class SceneObject;
}  // namespace platform

namespace tabby {

class ApplovinAdsManager : public Adverts, public platform::AdListener {
  public:
    using RewardUserDelegate = std::function<void()>;
    using RewardUserAdDisplayed = std::function<void()>;

    static inline platform::Handle<ApplovinAdsManager> Instance;

    // The mediation account's ad units (settings of the build, set in the scene); only the first
    // interstitial and the rewarded unit are used.
    std::string LovinOpenApp, LovinInters1st, LovinInters_2nd, LovinReward, LovinBanner, LovinSdk;
    platform::Handle<platform::SceneObject> WaitingBar;  // hidden once the network has started

    AdLoadingStatus iAdStatus = AdLoadingStatus::NotLoaded;
    AdLoadingStatus rAdStatus = AdLoadingStatus::NotLoaded;

    // The reward and displayed actions of the rewarded advert being shown. A reward runs only from the
    // network's reward callback, at most once: it is cleared when it runs.
    static inline RewardUserDelegate NotifyReward;
    static inline RewardUserAdDisplayed RewardedAdDisplayedDelegate;

    // What the network's answers mean for anyone who waits on them (a subscription lasts as long as its
    // token). The app-open advert is not operated, so its event is never raised.
    struct Notice {};
    static inline Signal<Notice> OnApplovinInitializeEvent, InterstitialAdLoadedEvent,
        InterstitialAdFailToLoadEvent, RewardedAdLoadedEvent, onIadOnLoadingScreenClosed_Event,
        OnAppOpenAd_AdShowCalled_Event;

    std::string latestInterstitialError;  // never written: the error name is always Unknown
    std::string currentRewardedVideoPlacement = "RewardedPlacemnetTimer";
    std::function<void()> inter2ndCallBack;  // run when the shown interstitial closes
    bool isApplovinInitialized = false;
    int retryAttempt = 0;  // consecutive failed loads, shared by both formats
    std::string InterstitialAdPlacement = "interstitial";
    std::string RewardedAdPlacement = "rewarded";

    bool iadRequestSent() const { return isIadRequestSent; }
    bool radRequestSent() const { return isRadRequestSent; }
    bool IsApplovinInitialized() const override { return isApplovinInitialized; }
    bool IsRadRequestSent() const override { return isRadRequestSent; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitialMaxlovin();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();

    bool IsInterstitialAdReady() const override;
    bool Is_2ndInterstitialAdReady() const;
    bool IsRewardedAdReady() const override;
    bool IsShowingAd() const override;
    void ShowInterstitial(std::function<void()> callBack) override;
    void ShowRewardedVideo(RewardUserDelegate reward, RewardUserAdDisplayed displayed,
                           const std::string& placement, bool RuntimeLoading = false) override;
    void ShowRewardedVideo(RewardUserDelegate reward, RewardUserAdDisplayed displayed,
                           const std::string& placement, bool RuntimeLoading,
                           std::function<void(RewardedEnd)> onEnd) override;
    void LoadInterstitial() override;
    void LoadRewardedVideo() override;

    // The banner and the app-open advert are not operated.
    void InitializeBannerAds() {}
    void ShowBannerLovin() {}
    void HideBannerLovin() {}

    void Log(const std::string& text);
    // The analytics service's ad-error value of the network's error text.
    static int getLatestAdError(const std::string& error);
    static const char* AdErrorName(int value);

    // The network's callbacks.
    void OnAdsInitialized() override;
    void OnAdLoaded(platform::AdFormat format, const std::string& unit,
                    const platform::AdInfo& info) override;
    void OnAdLoadFailed(platform::AdFormat format, const std::string& unit,
                        const std::string& error) override;
    void OnAdDisplayed(platform::AdFormat format, const std::string& unit,
                       const platform::AdInfo& info) override;
    void OnAdDisplayFailed(platform::AdFormat format, const std::string& unit, const std::string& error,
                           const platform::AdInfo& info) override;
    void OnAdClicked(platform::AdFormat format, const std::string& unit,
                     const platform::AdInfo& info) override;
    void OnAdRevenuePaid(platform::AdFormat format, const std::string& unit,
                         const platform::AdInfo& info) override;
    void OnAdRewardReceived(const std::string& unit, const std::string& label, int amount,
                            const platform::AdInfo& info) override;
    void OnAdHidden(platform::AdFormat format, const std::string& unit,
                    const platform::AdInfo& info) override;

    // Seconds before the next load after `failures` failed loads in a row: 2, 4, ... 64, 64, ...
    static float RetryDelay(int failures);

    static void Register(platform::ContentRegistry& registry);

  private:
    platform::AdvertisingService* Network() const;
    void ShowIntersLovin();
    void ShowRewardLovin();
    std::string ErrorName() const;
    // The rewarded advert's asker hears how it ended, once.
    void EndRewarded(RewardedEnd end);

    bool isIadRequestSent = false;
    bool isRadRequestSent = false;
    bool listening_ = false;
    std::function<void(RewardedEnd)> rewardedEnd_;
    bool rewardGranted_ = false;  // the shown rewarded advert's reward has run
    platform::DelayedCall interstitialRetry_, rewardedRetry_;
};

}  // namespace tabby
