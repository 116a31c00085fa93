// Holds the loading screen and relays consent answers to their listeners on the main thread.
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

class UMPConsentManagerAppLovin : public platform::Component {
  public:
    static inline platform::Handle<UMPConsentManagerAppLovin> Instance;
    platform::Handle<platform::SceneObject> loadingScreen;
    static inline std::vector<std::function<void(int)>> consentCallback;
    static inline std::vector<std::function<void(int)>> consentUpdatedCallback;
    // The hand-over from a consent answer to the next frame: raised by the answer, read and cleared here.
    bool canInvokeCallback = false;
    bool canInvokeWithdrawCallback = false;
    int _consentValue = -1;

    void Awake() override;
    void Update() override;
    void GetConsent();
    void LoadConsentForm();
    void WihtdrawConsent(std::function<void(int)> callback);
    static void Register(platform::ContentRegistry& registry);
};

}  // namespace tabby
