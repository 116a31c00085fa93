// Reports the revenue of every paid advert: "ad_impression" to app analytics and an impression to
// attribution.
#pragma once

#include "core/GameLayer.h"

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/services/AdInfo.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class ContentRegistry;
class SceneObject;
}  // namespace platform

namespace tabby {

class FirebaseMaxPaidEvents : public platform::Component {
  public:
    void Start() override;
    // The advertising network calls these with each revenue-paid callback of the two formats.
    void InterstitialAd_OnPaidEvent(const std::string& adUnitId, const platform::AdInfo& info);
    void RewardedAd_OnPaidEvent(const std::string& adUnitId, const platform::AdInfo& info);
    static void OnAdRevenuePaidEvent(const std::string& adUnitId, const platform::AdInfo& info);
    static void Register(platform::ContentRegistry& registry);
};

}  // namespace tabby
