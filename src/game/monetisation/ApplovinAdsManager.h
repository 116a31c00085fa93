// The game's one facade over advertising: interstitial and rewarded adverts, loaded, shown and rewarded.
// Until the advertising network is wired in, nothing is ever ready and show calls only log.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <string>

namespace platform {
class ContentRegistry;
}  // namespace platform

namespace tabby {

class ApplovinAdsManager : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    static inline platform::Handle<ApplovinAdsManager> Instance;

    void Start() override;
    bool IsInterstitialAdReady() const { return false; }
    bool IsRewardedAdReady() const { return false; }
    void ShowInterstitial(std::function<void()> onComplete);
    void ShowRewardedVideo(std::function<void()> onReward, std::function<void()> onDisplayed,
                           const std::string& placement, bool showLoading = false);
    void LoadRewardedVideo();
};

}  // namespace tabby
