// Freezes the game while the cross-promotion panel it sits on is on screen.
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

class PHCrossPromotionHandler : public platform::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;
    static void Register(platform::ContentRegistry& registry);
};

}  // namespace tabby
