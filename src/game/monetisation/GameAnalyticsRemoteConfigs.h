// Starts the game-analytics service again and asks for the remote configuration, which the game only listens
// to.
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

class GameAnalyticsRemoteConfigs : public platform::Component {
  public:
    // Raised by no one today; kept for listeners that want to know when configuration arrives.
    static inline std::vector<std::function<void()>> OnGAConfigsLoaded_Event;

    void Awake() override;
    void MyOnRemoteConfigsUpdateFunction();
    // How many times the ready callback has run (tests and the debug overlay).
    int updates = 0;
    static void Register(platform::ContentRegistry& registry);
};

}  // namespace tabby
