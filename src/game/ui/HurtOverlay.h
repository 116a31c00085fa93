// The red hurt flash: fades in over half a second and hides itself a second after it was shown.
#pragma once

#include "core/GameLayer.h"

#include "platform/content/ContentValues.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class ContentRegistry;
class UiImage;
}  // namespace platform

namespace tabby {

class HurtOverlay : public platform::Component {
  public:
    platform::Handle<platform::UiImage> myImage;  // its own object's image when empty

    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kShownSeconds = 1.0f;

    void OnEnable() override;
    void OnDisable() override;

    static void Register(platform::ContentRegistry& registry);

  private:
    platform::UiImage* Image();
};

}  // namespace tabby
