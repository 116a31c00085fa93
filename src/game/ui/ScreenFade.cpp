// The full-screen colour veil.
#include "ui/ScreenFade.h"

#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"

#include <algorithm>

namespace tabby {

void ScreenFade::Awake() {
    instance = this;
}

void ScreenFade::OnDestroy() {
    // A newer veil may have taken the handle in its own Awake; clearing it then would lose the
    // live one.
    if (instance.Get() == this) instance.Reset();
}

float ScreenFade::FadeOutCurve(float t) {
    // Fade's last step usually overshoots 1, and the clamp makes that land exactly on the end
    // value. Inside the range, 0.25 gives 0.0625 x 2.5 = 0.156 and 0.5 gives 0.5.
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

float ScreenFade::FadeInCurve(float t) {
    return 1.0f - FadeOutCurve(t);
}

void ScreenFade::FadeIn() {
    if (!isFading) StartRoutine(Fade(true));
}

void ScreenFade::FadeOut() {
    if (!isFading) StartRoutine(Fade(false));
}

platform::Routine ScreenFade::Fade(bool fadeIn) {
    isFading = true;
    auto curve = fadeIn ? &ScreenFade::FadeInCurve : &ScreenFade::FadeOutCurve;
    float t = 0.0f;
    // Set before the first wait, so the veil starts from its proper end and not from the alpha the
    // last fade left.
    alpha = curve(t);
    // The end is seen on the frame after the step that reaches it.
    while (t < 1.0f) {
        co_await platform::NextFrame();
        t += engine().clock().deltaTime() * speedScale;
        alpha = curve(t);
    }
    alpha = curve(1.0f);
    isFading = false;
}

void ScreenFade::Paint(platform::CanvasDrawer& drawer, const platform::UiPaint& paint) const {
    // The three alphas multiply, so any one of them at zero leaves nothing to draw.
    float a = alpha * fadeColor.a * paint.tint.a;
    if (a <= 0.0f) return;
    drawer.FillRect(paint.box, glm::vec4(glm::vec3(fadeColor), a), 0.0f);
}

void ScreenFade::Register(platform::ContentRegistry& registry) {
    // The result of Find is dereferenced unchecked: UiGraphic has to be registered before this
    // runs.
    registry.Register<ScreenFade>("ScreenFade")
        .Inherits(*registry.Find("UiGraphic"))
        .Field("speedScale", &ScreenFade::speedScale)
        .Field("fadeColor", &ScreenFade::fadeColor)
        .Field("alpha", &ScreenFade::alpha);
}

}  // namespace tabby
