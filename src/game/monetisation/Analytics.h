// The game's door to the game-analytics service: design events with a debug line, advertising events
// and timers for the ad manager.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/services/GameAnalytics.h"

#include <cstdint>
#include <string>

namespace platform {
class ContentRegistry;
}

namespace tabby {

class Analytics : public platform::Component {
  public:
    static inline platform::Handle<Analytics> instance;

    void Awake() override;
    // Work with or without the component in the scene: the service belongs to the engine.
    static void LogDesignEvent(const std::string& text);
    static void LogAdEvent(platform::AdAction action, platform::AdType type, const std::string& sdkName,
                           const std::string& placement);
    static void StartTimer(const std::string& name);
    static int64_t StopTimer(const std::string& name);
    void OnRemoteConfigUpdated() {}

    static void Register(platform::ContentRegistry& registry);
};

}  // namespace tabby
