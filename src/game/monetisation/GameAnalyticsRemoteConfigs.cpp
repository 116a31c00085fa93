// Starts the game-analytics service and listens for the remote configuration.
#include "monetisation/GameAnalyticsRemoteConfigs.h"

#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

namespace tabby {

void GameAnalyticsRemoteConfigs::Awake() {
    auto& services = engine().services();
    services.analytics().Initialize();
    platform::Handle<GameAnalyticsRemoteConfigs> self(this);
    services.remoteConfig().OnUpdated([self] {
        if (auto* me = self.Get()) me->MyOnRemoteConfigsUpdateFunction();
    });
    // A local file read: it never holds up the splash.
    services.remoteConfig().Fetch();
}

void GameAnalyticsRemoteConfigs::MyOnRemoteConfigsUpdateFunction() {
    // The game reads no remote value yet; the update is only noted.
    ++updates;
    engine().log().Info("remote configuration: ready");
}

void GameAnalyticsRemoteConfigs::Register(platform::ContentRegistry& registry) {
    registry.Register<GameAnalyticsRemoteConfigs>("GameAnalyticsRemoteConfigs");
}

}  // namespace tabby
