// Hides the slap button while its object (a tutorial step that needs the screen clear) is shown.
#pragma once

#include "core/GameLayer.h"

#include "platform/content/ContentValues.h"
#include "platform/scene/Component.h"

namespace platform {
class ContentRegistry;
}  // namespace platform

namespace tabby {

class SlapBtnSwitcher : public platform::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;

    static void Register(platform::ContentRegistry& registry);
};

}  // namespace tabby
