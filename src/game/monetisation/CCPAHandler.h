// The splash items shown once adverts are ready, the stored California privacy choice and the two privacy
// pop-ups.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Canvas;
class ContentRegistry;
class SceneObject;
}  // namespace platform

namespace tabby {

class CCPAHandler : public platform::Component {
  public:
    static inline platform::Handle<CCPAHandler> Instance;
    std::string TermsOfServiceUrl, PrivacyPolicyUrl;  // settings; the logic opens neither
    std::vector<platform::Handle<platform::SceneObject>> splashItems;

    void Awake() override;
    void ShowSplashItems();
    void GetConsent(bool consent);
    void ShowCCPAPopup();
    void ShowConsentWithdrawPopup();
    static bool CheckCCPAStatus();
    static void SetCCPAStatus(int value);
    void SetCCPAStatusOp(int value) { SetCCPAStatus(value); }  // for the settings buttons
    static void Register(platform::ContentRegistry& registry);

  private:
    void ShowPopup(const char* resource);
};

}  // namespace tabby
