// The game's one facade over advertising; the local stand-in answers "not ready" to everything.
#include "monetisation/ApplovinAdsManager.h"

#include "core/Constant.h"
#include "platform/content/Registry.h"

namespace tabby {

void ApplovinAdsManager::Start() {
    Adverts::instance = this;
}

void ApplovinAdsManager::ShowInterstitial(std::function<void()> onComplete) {
    Constant::Log("interstitial requested: none loaded");
    (void)onComplete;
}

void ApplovinAdsManager::ShowRewardedVideo(std::function<void()>, std::function<void()>,
                                           const std::string& placement, bool) {
    Constant::Log("rewarded advert requested for " + placement + ": none loaded");
}

void ApplovinAdsManager::ShowRewardedVideo(std::function<void()> onReward, std::function<void()> onDisplayed,
                                           const std::string& placement, bool showLoading,
                                           std::function<void(RewardedEnd)> onEnd) {
    ShowRewardedVideo(std::move(onReward), std::move(onDisplayed), placement, showLoading);
    if (onEnd) Invoke([onEnd] { onEnd(RewardedEnd::NotShown); }, 0.0f);
}

void ApplovinAdsManager::LoadRewardedVideo() {
    Constant::Log("rewarded advert load requested");
}

void ApplovinAdsManager::Register(platform::ContentRegistry& registry) {
    registry.Register<ApplovinAdsManager>("ApplovinAdsManager");
}

}  // namespace tabby
