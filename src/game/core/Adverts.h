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
    // The loaded scenes' advertising facade, once it has started.
    static inline platform::Handle<Adverts> instance;

    virtual bool IsInterstitialAdReady() const = 0;
    // The advertising network has started; a rewarded advert was asked for and has not come back yet.
    // A network that cannot tell says started and nothing outstanding.
    virtual bool IsApplovinInitialized() const { return true; }
    virtual bool IsRadRequestSent() const { return false; }
    virtual bool IsRewardedAdReady() const = 0;
    virtual void ShowInterstitial(std::function<void()> onComplete) = 0;
    // `onReward` runs once the player has watched it to the end.
    virtual void ShowRewardedVideo(std::function<void()> onReward, std::function<void()> onDisplayed,
                                   const std::string& placement, bool showLoading = false) = 0;
    virtual void LoadRewardedVideo() = 0;
};

}  // namespace tabby
