// Fades one canvas graphic once (the objective line when a task is done) and then removes itself, leaving
// its object as it found it.
#pragma once

#include "core/GameLayer.h"

#include "platform/content/ContentValues.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class ContentRegistry;
class UiGraphic;
}  // namespace platform

namespace tabby {

class FadeGraphic : public platform::Component {
  public:
    platform::Handle<platform::UiGraphic> targetGraphic;  // its own object's graphic when empty
    int initialAlphaValue = 255;                          // 0..255
    // Start from the graphic's alpha when it becomes active instead of initialAlphaValue.
    bool getCurrentAlphaValue = false;
    int finalAlphaValue = 0;       // 0..255
    float fadeDuration = 1.0f;     // seconds of scaled time
    float delayBeforeFade = 0.0f;  // seconds of scaled time
    // Remove the fader (never its object) once the fade is over.
    bool disableObjectAfterFade = true;

    void OnEnable() override;

    static void Register(platform::ContentRegistry& registry);

  private:
    platform::Routine Fade();
};

}  // namespace tabby
