// The one-line message toast ("New Area Unlocked", "Ad Not Available.. Try Again!"): shown at full
// strength, then fading out a step every frame.
#pragma once

#include "core/GameLayer.h"

#include "platform/content/ContentValues.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>

namespace platform {
class ContentRegistry;
class UiAlphaGroup;
class UiText;
}  // namespace platform

namespace tabby {

class Toast : public platform::Component {
  public:
    // The live toast; the last one created.
    static inline platform::Handle<Toast> current;

    platform::Handle<platform::UiText> toast_Text;          // its child's text when not set
    platform::Handle<platform::UiAlphaGroup> _canvasGroup;  // its own or a child's group when not set
    // Alpha lost per 100 frames; Show sets it from the hide delay.
    float alphachange = 0.1f;

    void Awake() override;
    void OnDestroy() override;

    // `message` at alpha 1, then 1/100 of 1/`hideDelay` less alpha at every frame: 100 x `hideDelay`
    // frames in all. A second Show during a fade adds a second fade, and the two go twice as fast.
    void Show(const std::string& message, float hideDelay);
    float alpha() const;

    static void Register(platform::ContentRegistry& registry);

  private:
    platform::Routine FadeOut();
};

}  // namespace tabby
