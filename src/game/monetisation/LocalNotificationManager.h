// Schedules a week of reminders when the player leaves the app and cancels them when they come back.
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

class LocalNotificationManager : public platform::Component {
  public:
    std::string gameName = "Tabby Riot : Recess Rampage";  // not read

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    static void Register(platform::ContentRegistry& registry);

  private:
    void ScheduleWeek();
};

}  // namespace tabby
