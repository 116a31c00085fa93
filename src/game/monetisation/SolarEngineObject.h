// The attribution service: its start-up, first open on the first launch, and advert impressions.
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

class SolarEngineObject : public platform::Component {
  public:
    static inline platform::Handle<SolarEngineObject> instance;
    bool isSolarEngineInitialized = false;
    // The attribution app key: 16 lower-case hexadecimal characters assigned to the app (a build setting).
    std::string appKey;

    void Awake() override;
    void Start() override;
    void InitSolarSDK();
    void OnSolarInitCallback(int code);
    void TrackSolarEngineAdImpression(const std::string& adType, const platform::AdInfo& info);
    static int GetAdFormat(const std::string& adType);
    static void Register(platform::ContentRegistry& registry);
};

}  // namespace tabby
