// Advertising as the rest of the game sees it: interstitial and rewarded adverts, loaded, shown and
// rewarded. The monetisation subsystem implements it.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <string>

namespace tabby {

class Adverts : public platform::Component {
  public:
    // How a rewarded advert that was asked for ended, for the one who asked.
    enum class RewardedEnd {
        Rewarded,     // watched to the end: the reward has already run
        ClosedEarly,  // closed before the reward: nothing was granted
        NotShown,     // none was ready (or it failed to show): nothing was granted
    };

    // The loaded scenes' advertising facade, once it has started.
    static inline platform::Handle<Adverts> instance;

    virtual bool IsInterstitialAdReady() const = 0;
    // The advertising network has started; a rewarded advert was asked for and has not come back yet.
    virtual bool IsApplovinInitialized() const = 0;
    virtual bool IsRadRequestSent() const = 0;
    virtual bool IsRewardedAdReady() const = 0;
    // `onComplete` runs when the interstitial closes; never when none was ready.
    virtual void ShowInterstitial(std::function<void()> onComplete) = 0;
    // `onReward` runs once the player has watched it to the end.
    virtual void ShowRewardedVideo(std::function<void()> onReward, std::function<void()> onDisplayed,
                                   const std::string& placement, bool showLoading = false) = 0;
    // The same, and `onEnd` is told once how it ended, always on a later tick than this call and after
    // the reward when one was earned (a caller that waits on the advert, e.g. a button kept disabled).
    virtual void ShowRewardedVideo(std::function<void()> onReward, std::function<void()> onDisplayed,
                                   const std::string& placement, bool showLoading,
                                   std::function<void(RewardedEnd)> onEnd) = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void LoadInterstitial() = 0;
    // A full-screen advert is up (the game is suspended under it).
    virtual bool IsShowingAd() const = 0;
};

}  // namespace tabby
