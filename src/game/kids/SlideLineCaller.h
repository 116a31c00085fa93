// The play area's call to the slide: every few seconds the next play-area kid of the round is sent to the
// free place in the line at the slide's ladder, so the slide always has a few kids waiting to climb it.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class ContentRegistry;
}

namespace tabby {

class FoodCounterQueueManager;

class SlideLineCaller : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);

    platform::Handle<FoodCounterQueueManager> slideLine;
    float time = 8.0f;         // seconds to the first call
    float repeatRate = 12.0f;  // seconds between calls

    void Start() override;
};

}  // namespace tabby
