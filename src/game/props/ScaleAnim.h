// A button's pulse: while it is on, its scale swings to `transformScale` and back (the pick button).
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace platform {
class ContentRegistry;
}

namespace tabby {

class ScaleAnim : public platform::Component {
  public:
    float transformScale = 1.2f;
    static constexpr float kSwingSeconds = 0.4f;  // each way

    void OnEnable() override;
    void OnDisable() override;

    static void Register(platform::ContentRegistry& registry);

  private:
    platform::Tween compon;  // the running pulse
};

}  // namespace tabby
