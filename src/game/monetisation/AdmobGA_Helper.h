// The advert steps the ad manager reports, each sent as the design event "AppLovin:" + its text.
#pragma once

#include "core/GameLayer.h"

#include <cstdint>
#include <string>

namespace tabby {

// clang-format off
enum class AdmobGA_Events : int32_t {
    // The numbers are the positions of the texts in `kStepTexts`, so a value inserted or moved
    // here would make later steps send the wrong text. A new step belongs at the end, as 63, with
    // a 64th text added to the table.
    Initializing = 0, Initialized = 1, LoadOnLoadingInterstitialAd = 2, OnLoadingInterstitialAdLoaded = 3,
    ShowOnLoadingInterstitialAd = 4, OnLoadingInterstitialAdWillDisplay = 5, OnLoadingInterstitialAdDisplayed = 6,
    OnLoadingInterstitialAdNoInventory = 7, OnLoadingInterstitialAdClicked = 8, OnLoadingInterstitialAdClosed = 9,
    OnLoadingInterstitialAdPaidEvent = 10, LoadBannerAd = 11, LoadInterstitialAd = 12, LoadVideoAd = 13,
    LoadRewardedAd = 14, BannerAdLoaded = 15, InterstitialAdLoaded = 16, VideoAdLoaded = 17, RewardedAdLoaded = 18,
    // `BannerAdWillDisplay` still takes up 23 although it sends nothing; its empty slot in the
    // table keeps 24 and the later steps in line with their texts.
    ShowBannerAd = 19, ShowInterstitialAd = 20, ShowVideoAd = 21, ShowRewardedAds = 22, BannerAdWillDisplay = 23,
    InterstitialAdWillDisplay = 24, VideoAdWillDisplay = 25, RewardedAdWillDisplay = 26,
    InterstitialAdDisplayed = 27, VideoAdDisplayed = 28, RewardedAdDisplayed = 29, BannerAdNoInventory = 30,
    InterstitialAdNoInventory = 31, VideoAdNoInventory = 32, RewardedAdNoInventory = 33, RewardedAdStarted = 34,
    RewardedAdReward = 35, BannerAdClicked = 36, InterstitialAdClicked = 37, VideoAdClicked = 38,
    // The banner's paid event, 41, sits between the closed steps rather than with the other paid
    // events at 47 to 49, and the texts follow the same order.
    RewardedAdClicked = 39, BannerAdClosed = 40, BannerAdPaidEvent = 41, InterstitialAdClosed = 42,
    VideoAdClosed = 43, RewardedAdClosed = 44, AdaptersInitialized = 45, AdaptersNotInitialized = 46,
    RewardedAdPaidEvent = 47, InterstitialAdPaidEvent = 48, LoadingInterstitialAdPaidEvent = 49,
    // Show comes before Loaded here, 51 and then 52, unlike the other advert kinds. The table has
    // "AppOpenAd:ShowCall" before "AppOpenAd:Loaded" to match.
    AppOpenAd_Load = 50, AppOpenAd_Show = 51, AppOpenAd_Loaded = 52, AppOpenAd_WillDisplay = 53,
    AppOpenAd_DidDisplay = 54, AppOpenAd_DidRecordImpression = 55, AppOpenAd_PaidEvent = 56,
    AppOpenAd_NoInventory = 57, AppOpenAd_Closed = 58, AppOpenAd_Clicked = 59, AppOpenAd_FailToShow = 60,
    BannerAd_FailToShow = 61, AdMobNotInitialized = 62,
};
// clang-format on

class AdmobGA_Helper {
  public:
    // Looks the text up with StepText and hands it to LogGAEvent, so a step without a text leaves
    // neither a log line nor an event.
    static void GA_Log(AdmobGA_Events step);
    // Takes free text, not only the steps' own. Pass it without "AppLovin:", which is added on
    // sending.
    static void LogGAEvent(const std::string& text);
    // The text a step sends after "AppLovin:", or nullptr for the steps that send nothing.
    static const char* StepText(AdmobGA_Events step);
};

}  // namespace tabby
