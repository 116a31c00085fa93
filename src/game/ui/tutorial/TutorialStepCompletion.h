// A trigger volume that marks a tutorial step as reached: it goes away when the
// cat walks into it, and is not there at all unless a tutorial step is running.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"

namespace platform {
class ContentRegistry;
}  // namespace platform

namespace tabby {

class TutorialStepCompletion : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    void Start() override;
    void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace tabby
