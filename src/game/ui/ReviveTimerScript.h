// The revive screen's countdown: a bar that drains over five seconds, after which the level is failed.
#pragma once

#include "core/GameLayer.h"

#include "platform/content/ContentValues.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class ContentRegistry;
class UiImage;
}  // namespace platform

namespace tabby {

// On the revive screen: each showing starts a fresh countdown, hiding the screen (a revive) stops it.
class ReviveTimerScript : public platform::Component {
  public:
    float WaitTime = 5.0f;                       // seconds of scaled time
    platform::Handle<platform::UiImage> filler;  // its fill amount is the time left

    static constexpr float kWaitTime = 5.0f;

    void OnEnable() override;

    static void Register(platform::ContentRegistry& registry);

  private:
    platform::Routine Countdown();
};

}  // namespace tabby
