// The game's one facade over advertising: interstitial and rewarded adverts, loaded, shown and rewarded.
// Until the advertising network is wired in, nothing is ever ready and show calls only log.
#pragma once

#include "core/Adverts.h"
#include "core/Constant.h"
#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <string>

namespace platform {
class ContentRegistry;
}  // namespace platform

namespace tabby {

class ApplovinAdsManager : public Adverts {
  public:
    static void Register(platform::ContentRegistry& registry);

    void Start() override;
    bool IsInterstitialAdReady() const override { return false; }
    bool IsRewardedAdReady() const override { return false; }
    void ShowInterstitial(std::function<void()> onComplete) override;
    void ShowRewardedVideo(std::function<void()> onReward, std::function<void()> onDisplayed,
                           const std::string& placement, bool showLoading = false) override;
    void ShowRewardedVideo(std::function<void()> onReward, std::function<void()> onDisplayed,
                           const std::string& placement, bool showLoading,
                           std::function<void(RewardedEnd)> onEnd) override;
    void LoadRewardedVideo() override;
    void LoadInterstitial() override { Constant::Log("interstitial load requested"); }
    bool IsShowingAd() const override { return false; }
};

}  // namespace tabby
