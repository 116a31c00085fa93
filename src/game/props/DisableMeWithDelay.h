// An effect that ends by itself: its object goes (destroyed, or switched off) a while after it comes on.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"

namespace platform {
class ContentRegistry;
}

namespace tabby {

class DisableMeWithDelay : public platform::Component {
  public:
    float delayBeforeDisable = 1.0f;  // seconds: scaled when destroying, real when switching off
    bool shouldDestroy = false;

    void OnEnable() override;

    static void Register(platform::ContentRegistry& registry);
};

}  // namespace tabby
