// The first tutorial's scene: the burger the player is asked to pick up, out of
// reach until the player has learnt to turn the camera.
#pragma once

#include "core/GameLayer.h"

#include "core/TutorialScenario.h"
#include "platform/scene/Handle.h"

namespace platform {
class ContentRegistry;
class Collider;
}  // namespace platform

namespace tabby {

class TutorialHandlerScenario : public TutorialScenario {
  public:
    static void Register(platform::ContentRegistry& registry);
    // The burger's offer volume.
    platform::Handle<platform::Collider> burgerCollider;

    void Awake() override;
    void EnableBurger() override;
};

}  // namespace tabby
