// The game's one facade over the advertising network, on the engine's advertising service.
#include "monetisation/ApplovinAdsManager.h"

#include "monetisation/AdmobGA_Helper.h"
#include "monetisation/Analytics.h"
#include "monetisation/CCPAHandler.h"
#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Services.h"

#include <algorithm>

namespace tabby {

using platform::AdAction;
using platform::AdFormat;
using platform::AdType;
using Step = AdmobGA_Events;

namespace {
constexpr const char* kSdkName = "Applovin";
}  // namespace

void ApplovinAdsManager::Awake() {
    // One manager per app run, kept across scene loads like the network it speaks for: a scene that
    // brings a second one sees it leave at once.
    if (Instance && Instance.Get() != this) {
        engine().Destroy(&gameObject());
        // Leaving here matters because the two actions cleared below are static: a second manager
        // that went on would wipe the reward and displayed actions still owed by the first one.
        return;
    }
    Instance = this;
    // A new run's manager has shown nothing yet: nothing is owed to anyone.
    NotifyReward = nullptr;
    RewardedAdDisplayedDelegate = nullptr;
    engine().DontDestroyOnLoad(&gameObject());
    // Analytics has to be started this early because Start leads straight to InitialMaxlovin,
    // whose first step is to log a design event.
    engine().services().analytics().Initialize();
}

void ApplovinAdsManager::Start() {
    // Guards against a manager that Awake turned away: were its Start to run, it would replace
    // Adverts::instance and subscribe to the network a second time.
    if (Instance.Get() != this) return;
    Adverts::instance = this;
    InitialMaxlovin();
}

void ApplovinAdsManager::OnDestroy() {
    // The network was handed a raw pointer to this object, so it has to be taken back before the
    // object goes. A manager that never subscribed, such as a second one, has listening_ false and
    // skips this.
    if (listening_) engine().services().ads().RemoveListener(this);
    listening_ = false;
}

platform::AdvertisingService* ApplovinAdsManager::Network() const {
    platform::Engine* e = platform::Engine::Current();
    return e ? &e->services().ads() : nullptr;
}

void ApplovinAdsManager::Log(const std::string& text) {
    engine().log().Info("QX >> " + text);
}

// The match is exact and case-sensitive, so "NoFill" gives 3 while "nofill" falls through to 1.
int ApplovinAdsManager::getLatestAdError(const std::string& error) {
    if (error == "Offline") return 2;
    if (error == "NoFill") return 3;
    if (error == "InternalError") return 4;
    if (error == "InvalidRequest") return 5;
    if (error == "UnableToPrecached") return 6;
    return 1;  // "Unknown" and anything else
}

const char* ApplovinAdsManager::AdErrorName(int value) {
    switch (value) {
        case 2:
            return "Offline";
        case 3:
            return "NoFill";
        case 4:
            return "InternalError";
        case 5:
            return "InvalidRequest";
        case 6:
            return "UnableToPrecache";
        default:
            return "Unknown";
    }
}

// Going through the number and back turns any text outside the known set into "Unknown", so
// analytics sees only the fixed names of AdErrorName.
std::string ApplovinAdsManager::ErrorName() const {
    return AdErrorName(getLatestAdError(latestInterstitialError));
}

// Doubles the wait with each failure by shifting: 3 failures give 1 << 3 = 8 seconds, while 6 and
// 9 both give 64. The clamp also keeps the shift valid, since a negative count or one as wide as
// an int would be undefined behaviour.
float ApplovinAdsManager::RetryDelay(int failures) {
    return static_cast<float>(1 << std::clamp(failures, 0, 6));
}

// --- start-up ------------------------------------------------------------------------------------------

void ApplovinAdsManager::InitialMaxlovin() {
    Analytics::LogDesignEvent("AppLovin:Initializing");
    Log("Initial Max AppLovin");
    if (auto* ads = Network()) {
        // Subscribing comes before Initialize so that OnAdsInitialized is heard even if the
        // network answers from inside that call.
        ads->AddListener(this);
        listening_ = true;
        ads->Initialize();
    }
}

void ApplovinAdsManager::OnAdsInitialized() {
    if (isApplovinInitialized) return;  // the network may say so again; the formats start once
    Analytics::LogDesignEvent("AppLovin:Initialized");
    // Has to be set before the two Initialize calls below: both load methods return at once while
    // it is false, and nothing else here would start the first loads.
    isApplovinInitialized = true;
    if (auto* bar = WaitingBar.Get()) bar->SetActive(false);
    InitializeInterstitialAds();
    InitializeRewardedAds();
    // Subscribers hear this after both first loads have been asked for, so they need not start any
    // themselves.
    OnApplovinInitializeEvent.Publish({});
    if (auto* ccpa = CCPAHandler::Instance.Get())
        ccpa->ShowSplashItems();
    else
        engine().log().Warning("adverts: no privacy handler to show the splash items to");
}

// The listener is subscribed once for both formats; these start each format's first load.
void ApplovinAdsManager::InitializeInterstitialAds() {
    LoadInterstitial();
}

void ApplovinAdsManager::InitializeRewardedAds() {
    LoadRewardedVideo();
}

// --- readiness -----------------------------------------------------------------------------------------

bool ApplovinAdsManager::IsInterstitialAdReady() const {
    auto* ads = Network();
    return ads && ads->IsReady(LovinInters1st);
}

bool ApplovinAdsManager::Is_2ndInterstitialAdReady() const {
    auto* ads = Network();
    return ads && ads->IsReady(LovinInters_2nd);
}

bool ApplovinAdsManager::IsRewardedAdReady() const {
    auto* ads = Network();
    return ads && ads->IsReady(LovinReward);
}

bool ApplovinAdsManager::IsShowingAd() const {
    auto* ads = Network();
    return ads && ads->showing();
}

// --- interstitial --------------------------------------------------------------------------------------

void ApplovinAdsManager::LoadInterstitial() {
    // The sent flag covers the whole life of an advert, from the request through loading and
    // waiting to be shown, and not just the request itself. It is lowered by a failed load, a
    // failed show or a close, so calling this again in between sends nothing.
    if (!isApplovinInitialized || isIadRequestSent) return;
    // Raised before Load so that a failure reported from inside that call can lower it again;
    // raised afterwards, it would block the retry.
    isIadRequestSent = true;
    Log("Load Inters AppLovin");
    AdmobGA_Helper::GA_Log(Step::LoadInterstitialAd);
    Analytics::LogAdEvent(AdAction::Request, AdType::Interstitial, kSdkName, InterstitialAdPlacement);
    if (auto* ads = Network()) ads->Load(AdFormat::Interstitial, LovinInters1st);
}

void ApplovinAdsManager::ShowInterstitial(std::function<void()> callBack) {
    Log("Applovin:iad:ShowCall");
    AdmobGA_Helper::GA_Log(Step::ShowInterstitialAd);
    if (IsInterstitialAdReady()) {
        // Stored before the show because OnAdHidden is what runs it, once the advert has closed.
        inter2ndCallBack = std::move(callBack);
        ShowIntersLovin();
    } else {
        // When nothing is ready, callBack is neither stored nor run. A caller whose flow depends
        // on it has to check IsInterstitialAdReady first.
        Analytics::LogAdEvent(AdAction::FailedShow, AdType::Interstitial, InterstitialAdPlacement,
                              ErrorName());
    }
}

void ApplovinAdsManager::ShowIntersLovin() {
    Log("Show Inters AppLovin");
    if (isApplovinInitialized && isIadRequestSent && IsInterstitialAdReady()) {
        Log("Applovin:iad:WillDisplay");
        if (auto* ads = Network()) ads->Show(AdFormat::Interstitial, LovinInters1st, InterstitialAdPlacement);
        AdmobGA_Helper::GA_Log(Step::InterstitialAdWillDisplay);
    }
}

// --- rewarded ------------------------------------------------------------------------------------------

void ApplovinAdsManager::LoadRewardedVideo() {
    // Works like the guard in LoadInterstitial, with a flag of its own, so one format can be
    // loading while the other waits. The rewarded flag is also lowered when the reward arrives.
    if (!isApplovinInitialized || isRadRequestSent) return;
    isRadRequestSent = true;
    Log("Applovin:rad:LoadRequest");
    AdmobGA_Helper::GA_Log(Step::LoadRewardedAd);
    Analytics::LogAdEvent(AdAction::Request, AdType::RewardedVideo, kSdkName, RewardedAdPlacement);
    Log("AdEvent:rAd:Request");
    if (auto* ads = Network()) ads->Load(AdFormat::Rewarded, LovinReward);
    rAdStatus = AdLoadingStatus::Loading;
}

// For askers that do not need to know how the advert ended: with a null onEnd, EndRewarded finds
// nothing to call.
void ApplovinAdsManager::ShowRewardedVideo(RewardUserDelegate reward, RewardUserAdDisplayed displayed,
                                           const std::string& placement, bool RuntimeLoading) {
    ShowRewardedVideo(std::move(reward), std::move(displayed), placement, RuntimeLoading, nullptr);
}

// The asker's actions are parked in members and run later from the network's callbacks: displayed
// from OnAdDisplayed, reward from OnAdRewardReceived, and onEnd through EndRewarded from
// OnAdHidden or OnAdDisplayFailed. The unnamed RuntimeLoading argument has no effect here.
void ApplovinAdsManager::ShowRewardedVideo(RewardUserDelegate reward, RewardUserAdDisplayed displayed,
                                           const std::string& placement, bool /*RuntimeLoading*/,
                                           std::function<void(RewardedEnd)> onEnd) {
    AdmobGA_Helper::GA_Log(Step::ShowRewardedAds);
    // The check for a showing advert protects the parked actions: a second request while one is on
    // screen would otherwise replace the reward of the asker who is still watching.
    if (IsRewardedAdReady() && !IsShowingAd()) {
        Log("Applovin:rad:ShowCall");
        // An earlier asker that never heard its end (a show the network refused) hears it now.
        EndRewarded(RewardedEnd::NotShown);
        // The earlier end has to be told before this point, because rewardedEnd_ is overwritten
        // just below. Everything is in place before ShowRewardLovin, so a callback arriving during
        // the show finds the new asker's actions.
        NotifyReward = std::move(reward);
        RewardedAdDisplayedDelegate = std::move(displayed);
        // The placement outlives the show: later request, loaded and click events for rewarded
        // adverts are reported under it until another show changes it.
        RewardedAdPlacement = placement;
        rewardedEnd_ = std::move(onEnd);
        // Reset for each show; a value left over from an earlier advert would make OnAdHidden
        // report Rewarded for one that was closed early.
        rewardGranted_ = false;
        ShowRewardLovin();
    } else {
        Analytics::LogAdEvent(AdAction::FailedShow, AdType::RewardedVideo, RewardedAdPlacement, ErrorName());
        Log("AdEvent:rAd:FailedShow");
        // Prepares an advert for a later attempt. It sends nothing if a request is already out or
        // the network has not started.
        LoadRewardedVideo();
        // The asker hears it on a later tick, as it would hear any other end.
        if (onEnd) Invoke([onEnd] { onEnd(RewardedEnd::NotShown); }, 0.0f);
    }
}

void ApplovinAdsManager::ShowRewardLovin() {
    Log("Show Reward AppLovin");
    if (isApplovinInitialized && isRadRequestSent && IsRewardedAdReady()) {
        Log("Applovin:rad:WillDisplay");
        AdmobGA_Helper::GA_Log(Step::RewardedAdWillDisplay);
        if (auto* ads = Network()) ads->Show(AdFormat::Rewarded, LovinReward, RewardedAdPlacement);
    }
}

// Takes the handler out of the member before calling it. The handler may then ask for another
// advert and store a new end without that one being wiped on return, and a second call for the
// same advert finds nothing to tell.
void ApplovinAdsManager::EndRewarded(RewardedEnd end) {
    if (!rewardedEnd_) return;
    auto told = std::move(rewardedEnd_);
    // A moved-from std::function is valid but not guaranteed empty, so it is emptied explicitly;
    // the check at the top relies on that.
    rewardedEnd_ = nullptr;
    told(end);
}

// --- the network's callbacks ---------------------------------------------------------------------------

void ApplovinAdsManager::OnAdLoaded(AdFormat format, const std::string& unit, const platform::AdInfo&) {
    // Every format other than Interstitial is handled as rewarded, here and in most callbacks
    // below. Interstitial answers are also matched by unit, so another interstitial unit cannot
    // change the state kept for the first one.
    if (format == AdFormat::Interstitial) {
        if (unit != LovinInters1st) return;
        iAdStatus = AdLoadingStatus::Loaded;
        Log("Applovin:iad:Loaded");
        AdmobGA_Helper::GA_Log(Step::InterstitialAdLoaded);
        Analytics::LogAdEvent(AdAction::Loaded, AdType::Interstitial, kSdkName, InterstitialAdPlacement);
        Log("AdEvent:iAd:Loaded");
        // A load that succeeds in either format resets the shared count, so the next failure of
        // either one waits 2 seconds again.
        retryAttempt = 0;
        InterstitialAdLoadedEvent.Publish({});
    } else {
        rAdStatus = AdLoadingStatus::Loaded;
        Log("Applovin:rad:Loaded");
        AdmobGA_Helper::GA_Log(Step::RewardedAdLoaded);
        Analytics::LogAdEvent(AdAction::Loaded, AdType::RewardedVideo, kSdkName, RewardedAdPlacement);
        Log("AdEvent:rAd:Loaded");
        retryAttempt = 0;
        RewardedAdLoadedEvent.Publish({});
    }
}

void ApplovinAdsManager::OnAdLoadFailed(AdFormat format, const std::string& unit, const std::string& error) {
    if (format == AdFormat::Interstitial) {
        if (unit != LovinInters1st) return;
        // Without this the delayed LoadInterstitial would stop at its own guard and the retry
        // would never reach the network.
        isIadRequestSent = false;
        InterstitialAdFailToLoadEvent.Publish({});
        Log("HandleOnAdFailedToLoad");
        iAdStatus = AdLoadingStatus::NoInventory;
        AdmobGA_Helper::GA_Log(Step::InterstitialAdNoInventory);
        // Counted before the delay is worked out, so the first failure gives RetryDelay(1), 2
        // seconds. As the count is shared, a rewarded failure right after an interstitial one
        // waits RetryDelay(2), 4 seconds.
        ++retryAttempt;
        interstitialRetry_ = AfterRealTime(RetryDelay(retryAttempt), [this] { LoadInterstitial(); });
    } else {
        isRadRequestSent = false;
        rAdStatus = AdLoadingStatus::NoInventory;
        Log("HandleRewardBasedVideoFailedToLoad");
        Log("Applovin:rad:NoInventory :: " + error);
        AdmobGA_Helper::GA_Log(Step::RewardedAdNoInventory);
        ++retryAttempt;
        rewardedRetry_ = AfterRealTime(RetryDelay(retryAttempt), [this] { LoadRewardedVideo(); });
    }
}

void ApplovinAdsManager::OnAdDisplayed(AdFormat format, const std::string& unit,
                                       const platform::AdInfo& info) {
    if (format == AdFormat::Interstitial) {
        if (unit != LovinInters1st) return;
        Log("Applovin:iad:Displayed");
        Log("OnInterstitialDisplayedEvent");
        Log("iAd Adapter Name " + info.networkName);
        Analytics::LogAdEvent(AdAction::Show, AdType::Interstitial, InterstitialAdPlacement, ErrorName());
        AdmobGA_Helper::GA_Log(Step::InterstitialAdDisplayed);
    } else {
        rAdStatus = AdLoadingStatus::NotLoaded;
        Log("Applovin:rad:Started");
        Log("rAd Adapter Name " + info.networkName);
        Analytics::LogAdEvent(AdAction::Show, AdType::RewardedVideo, RewardedAdPlacement, ErrorName());
        AdmobGA_Helper::GA_Log(Step::RewardedAdDisplayed);
        // Taken out and emptied before it runs, so it fires at most once per request and may
        // itself set up something new.
        if (auto displayed = std::move(RewardedAdDisplayedDelegate)) {
            RewardedAdDisplayedDelegate = nullptr;
            displayed();
        }
    }
}

void ApplovinAdsManager::OnAdDisplayFailed(AdFormat format, const std::string& unit, const std::string& error,
                                           const platform::AdInfo&) {
    if (format == AdFormat::Interstitial) {
        if (unit != LovinInters1st) return;
        // No new load here: the advert that failed to show is still the loaded one.
        isIadRequestSent = false;
        engine().log().Warning("adverts: the interstitial failed to show (" + error + ")");
        // The same event is published when the interstitial closes, so a screen waiting for the
        // advert to be over goes on whether it was shown or not.
        onIadOnLoadingScreenClosed_Event.Publish({});
    } else {
        isRadRequestSent = false;
        rAdStatus = AdLoadingStatus::NotLoaded;
        Log("Applovin:rad:FailedToShow");
        engine().log().Warning("adverts: the rewarded advert failed to show (" + error + ")");
        // The flag lowered above lets this request through. It goes out before the asker hears
        // NotShown, so an asker that reacts by loading again does not send a second one.
        LoadRewardedVideo();
        EndRewarded(RewardedEnd::NotShown);
    }
}

void ApplovinAdsManager::OnAdClicked(AdFormat format, const std::string& unit, const platform::AdInfo&) {
    if (format == AdFormat::Interstitial) {
        if (unit != LovinInters1st) return;
        Log("Applovin:iad:Clicked");
        iAdStatus = AdLoadingStatus::NotLoaded;
        AdmobGA_Helper::GA_Log(Step::InterstitialAdClicked);
        Analytics::LogAdEvent(AdAction::Clicked, AdType::Interstitial, kSdkName, InterstitialAdPlacement);
    } else {
        rAdStatus = AdLoadingStatus::NotLoaded;
        Log("Applovin:rad:Clicked");
        AdmobGA_Helper::GA_Log(Step::RewardedAdClicked);
        Analytics::LogAdEvent(AdAction::Clicked, AdType::RewardedVideo, kSdkName, RewardedAdPlacement);
        currentRewardedVideoPlacement = "RewardedPlacemnetTimer";
        // The timer measures from the click to the close: OnAdHidden stops it under this same name
        // and then clears the name.
        Analytics::StartTimer(currentRewardedVideoPlacement);
    }
}

void ApplovinAdsManager::OnAdRevenuePaid(AdFormat format, const std::string&, const platform::AdInfo& info) {
    // The revenue reports are the paid-events reporter's; here only the debug line.
    if (format == AdFormat::Rewarded)
        Log("AdEvent:rAd:RewardAdRevenue:" + std::to_string(info.revenue) + ":" + info.revenuePrecision);
}

void ApplovinAdsManager::OnAdRewardReceived(const std::string&, const std::string&, int,
                                            const platform::AdInfo&) {
    // The reward's label and amount are the network's: the asker's action is the reward.
    rAdStatus = AdLoadingStatus::NotLoaded;
    Analytics::LogAdEvent(AdAction::RewardReceived, AdType::RewardedVideo, kSdkName, RewardedAdPlacement);
    // Emptied before it runs, so a repeated reward callback for the same advert grants nothing
    // more. rewardGranted_ is set only when there was an action to run, so an asker that passed an
    // empty reward is told ClosedEarly when the advert closes.
    if (auto reward = std::move(NotifyReward)) {
        NotifyReward = nullptr;
        rewardGranted_ = true;
        reward();
        AdmobGA_Helper::GA_Log(Step::RewardedAdReward);
        Log("AdEvent:rAd:RewardReceived");
    }
    isRadRequestSent = false;
}

void ApplovinAdsManager::OnAdHidden(AdFormat format, const std::string& unit, const platform::AdInfo&) {
    if (format == AdFormat::Interstitial) {
        if (unit != LovinInters1st) return;
        isIadRequestSent = false;
        Log("Applovin:iad:Closed");
        AdmobGA_Helper::GA_Log(Step::InterstitialAdClosed);
        iAdStatus = AdLoadingStatus::NotLoaded;
        if (inter2ndCallBack) inter2ndCallBack();  // it stays set: the next show replaces it
        Log("On Ad Closed");
        // Lowering the flag at the top of this branch is what lets this load through. The asker's
        // callback has already run by now, and the subscribers to the closed event hear last.
        LoadInterstitial();
        onIadOnLoadingScreenClosed_Event.Publish({});
    } else {
        Log("Applovin:rad:Closed");
        AdmobGA_Helper::GA_Log(Step::RewardedAdClosed);
        isRadRequestSent = false;
        LoadRewardedVideo();
        // An empty name means the timer was already stopped, so a close with no new click since
        // the previous one logs no time.
        if (!currentRewardedVideoPlacement.empty()) {
            int64_t elapsed = Analytics::StopTimer(currentRewardedVideoPlacement);
            currentRewardedVideoPlacement.clear();
            Log("AdEvent:rAd:Close");
            Log("AdEvent:rAd:CloseTime:" + std::to_string(elapsed));
        }
        // The end is read from rewardGranted_, so the reward callback has to arrive before this
        // one for the asker to hear Rewarded. It comes last, after the next load has been
        // requested, so an asker that reacts at once finds the manager's state already settled.
        EndRewarded(rewardGranted_ ? RewardedEnd::Rewarded : RewardedEnd::ClosedEarly);
    }
}

void ApplovinAdsManager::Register(platform::ContentRegistry& registry) {
    registry.Register<ApplovinAdsManager>("ApplovinAdsManager")
        .Field("LovinOpenApp", &ApplovinAdsManager::LovinOpenApp)
        .Field("LovinInters1st", &ApplovinAdsManager::LovinInters1st)
        .Field("LovinInters_2nd", &ApplovinAdsManager::LovinInters_2nd)
        .Field("LovinReward", &ApplovinAdsManager::LovinReward)
        .Field("LovinBanner", &ApplovinAdsManager::LovinBanner)
        .Field("LovinSdk", &ApplovinAdsManager::LovinSdk)
        .Field("WaitingBar", &ApplovinAdsManager::WaitingBar)
        .Field("InterstitialAdPlacement", &ApplovinAdsManager::InterstitialAdPlacement)
        .Field("RewardedAdPlacement", &ApplovinAdsManager::RewardedAdPlacement)
        .Op("LoadInterstitial", &ApplovinAdsManager::LoadInterstitial)
        .Op("LoadRewardedVideo", &ApplovinAdsManager::LoadRewardedVideo);
}

}  // namespace tabby
