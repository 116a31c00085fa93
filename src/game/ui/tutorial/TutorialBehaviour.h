// A trigger volume on the first tutorial's path: reaching it stops the cat and
// starts the camera step.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"

namespace platform {
class ContentRegistry;
}  // namespace platform

namespace tabby {

class TutorialBehaviour : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace tabby
