// An advertising network for the costume and power-up tests: every advert fills, or none does; what was
// asked for is counted. Rewards and their ends come at once, as the headless test network's do a tick later.
#pragma once

#include "core/Adverts.h"

namespace tabby::testing {

class FakeAdverts : public Adverts {
  public:
    bool fill = true;
    int rewardedShown = 0, interstitials = 0, loads = 0;

    bool IsInterstitialAdReady() const override { return fill; }
    bool IsRewardedAdReady() const override { return fill; }
    bool IsApplovinInitialized() const override { return true; }
    bool IsRadRequestSent() const override { return false; }
    void ShowInterstitial(std::function<void()> done) override {
        ++interstitials;
        if (fill && done) done();
    }
    void ShowRewardedVideo(std::function<void()> onReward, std::function<void()> onDisplayed,
                           const std::string&, bool) override {
        if (!fill) return;
        ++rewardedShown;
        if (onDisplayed) onDisplayed();
        if (onReward) onReward();
    }
    void ShowRewardedVideo(std::function<void()> onReward, std::function<void()> onDisplayed,
                           const std::string& placement, bool showLoading,
                           std::function<void(RewardedEnd)> onEnd) override {
        ShowRewardedVideo(std::move(onReward), std::move(onDisplayed), placement, showLoading);
        if (onEnd) onEnd(fill ? RewardedEnd::Rewarded : RewardedEnd::NotShown);
    }
    void LoadRewardedVideo() override { ++loads; }
    void LoadInterstitial() override {}
    bool IsShowingAd() const override { return false; }
};

}  // namespace tabby::testing
