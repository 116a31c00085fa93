// The first tutorial's scene: the burger the player is asked to pick up, out of
// reach until the player has learnt to turn the camera.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class ContentRegistry;
class Collider;
}  // namespace platform

namespace tabby {

class LevelData;

class TutorialHandlerScenario : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    // The burger's offer volume.
    platform::Handle<platform::Collider> burgerCollider;

    void Awake() override;
    // The camera step is done: the burger offers itself.
    void EnableBurger();
    // The scenario placed with a level, if it has one.
    static TutorialHandlerScenario* Of(LevelData* level);
};

}  // namespace tabby
