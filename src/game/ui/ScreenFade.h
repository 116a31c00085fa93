// The full-screen colour veil: a fade in from black when the cat is put back into play or the revive
// screen opens, and a fade out to black.
#pragma once

#include "core/GameLayer.h"

#include "platform/content/ContentValues.h"
#include "platform/routine/Routine.h"
#include "platform/ui/UiGraphic.h"

#include <glm/glm.hpp>

namespace platform {
class ContentRegistry;
}  // namespace platform

namespace tabby {

// Drawn by the canvas: give its element the whole screen and put it last, so it covers everything.
class ScreenFade : public platform::UiGraphic {
  public:
    static inline platform::Handle<ScreenFade> instance;

    // A fade lasts 1 / speedScale seconds of scaled time (about 1.43 s at 0.7).
    float speedScale = 0.7f;
    glm::vec4 fadeColor{0.0f, 0.0f, 0.0f, 1.0f};
    float alpha = 0.0f;  // of the veil, 0..1
    bool isFading = false;

    ScreenFade() { raycastTarget = false; }

    void Awake() override;
    void OnDestroy() override;
    // A fade cut short by hiding the veil must not block the next one.
    void OnDisable() override { isFading = false; }

    // From covered to clear, and from clear to covered; ignored while a fade runs.
    void FadeIn();
    void FadeOut();

    // Both curves hold flat at their ends: the veil follows 3t^2 - 2t^3 between them.
    static float FadeInCurve(float t);
    static float FadeOutCurve(float t);

    void Paint(platform::CanvasDrawer& drawer, const platform::UiPaint& paint) const override;

    static void Register(platform::ContentRegistry& registry);

  private:
    platform::Routine Fade(bool fadeIn);
};

}  // namespace tabby
