// The last small widgets.
#include "ui/SmallWidgets.h"

#include "ui/ScreenFade.h"

#include "platform/content/Registry.h"
#include "platform/routine/Scheduler.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Services.h"
#include "platform/ui/CanvasDrawer.h"
#include "platform/ui/UiFade.h"
#include "platform/ui/UiRect.h"

namespace tabby {

void CameraFade::OnEnable() {
    time = 0.0f;
    isFading = true;
    // Update has not moved the fade yet, so the starting end is set here: covered for a fade in,
    // clear for a fade out.
    alpha = isFadeIn ? 1.0f : 0.0f;
}

void CameraFade::Update() {
    if (!isFading) return;
    // May run past 1; the curves clamp it.
    time += engine().clock().deltaTime() * speedScale;
    alpha = isFadeIn ? ScreenFade::FadeInCurve(time) : ScreenFade::FadeOutCurve(time);
    if (time >= 1.0f) {
        isFading = false;
        alpha = isFadeIn ? 0.0f : 1.0f;
    }
}

void CameraFade::Paint(platform::CanvasDrawer& drawer, const platform::UiPaint& paint) const {
    float a = alpha * fadeColor.a * paint.tint.a;
    if (a > 0.0f) drawer.FillRect(paint.box, glm::vec4(glm::vec3(fadeColor), a), 0.0f);
}

void CameraFade::Register(platform::ContentRegistry& r) {
    // As with ScreenFade, UiGraphic must already be in the registry, because the result of Find is
    // dereferenced at once.
    r.Register<CameraFade>("CameraFade")
        .Inherits(*r.Find("UiGraphic"))
        .Field("speedScale", &CameraFade::speedScale)
        .Field("fadeColor", &CameraFade::fadeColor)
        .Field("isFadeIn", &CameraFade::isFadeIn);
}

void ImageFader::OnEnable() {
    // Looked up once and kept, so OnDisable finds the same graphic later.
    if (!spriteRenderer) spriteRenderer = gameObject().GetComponent<platform::UiGraphic>();
    platform::UiGraphic* g = spriteRenderer.Get();
    if (!g) {
        engine().log().WarnOnce("image-fader:" + gameObject().name, gameObject().name + ": nothing to fade");
        return;
    }
    // A fade-out from the last OnDisable may still be running; left alive, it would pull the alpha
    // down while the new tween pulls it up.
    fade_.Kill();
    g->color.a = 0.0f;
    fade_ = platform::ui::FadeAlpha(*g, 1.0f, fadeDuration);
}

void ImageFader::OnDisable() {
    fade_.Kill();
    // Starts from whatever alpha the fade-in had reached: switched off halfway, the graphic goes
    // from about 0.5 to 0, still over the full second.
    if (platform::UiGraphic* g = spriteRenderer.Get())
        fade_ = platform::ui::FadeAlpha(*g, 0.0f, kFadeOutSeconds);
}

void ImageFader::Register(platform::ContentRegistry& r) {
    r.Register<ImageFader>("ImageFader")
        .Field("spriteRenderer", &ImageFader::spriteRenderer)
        .Field("fadeDuration", &ImageFader::fadeDuration);
}

void ObjectiveDialogDotTween::Start() {
    if (!animator) animator = gameObject().GetComponent<platform::Animator>();
    StartRoutine(Restart());
}

platform::Routine ObjectiveDialogDotTween::Restart() {
    for (;;) {
        // Waiting comes first in the loop, so the first restart is ten seconds after Start, and
        // the `continue` below for a missing animator comes back to this wait instead of spinning.
        co_await platform::WaitSeconds(kRestartSeconds);
        platform::Animator* a = animator.Get();
        if (!a) continue;
        a->SetEnabled(false);
        a->SetEnabled(true);
        a->speed = 1.0f;
        a->Rebind();
    }
}

void ObjectiveDialogDotTween::DOtweePlayWithDelay() {
    Invoke(
        [this] {
            // A result of 0 is taken to mean that nothing on the object answered to the name, and
            // is only warned about.
            if (engine().registry().CallOperation(gameObject(), playOperation) == 0)
                engine().log().Warning(gameObject().name + ": no " + playOperation + " to play");
        },
        kRestartSeconds);
}

void ObjectiveDialogDotTween::Register(platform::ContentRegistry& r) {
    r.Register<ObjectiveDialogDotTween>("ObjectiveDialogDotTween")
        .Field("animator", &ObjectiveDialogDotTween::animator)
        .Field("playOperation", &ObjectiveDialogDotTween::playOperation)
        .Op("DOtweePlayWithDelay", &ObjectiveDialogDotTween::DOtweePlayWithDelay);
}

void camerarotate::Update() {
    const platform::InputCommand& in = engine().input();
    // Each direction counts once however many inputs ask for it, and opposite requests cancel:
    // stick left with look left gives 1 - 1 = 0 and no turn.
    float turn = 0.0f;
    if (in.joystick.x < 0.0f || in.look.x > 0.0f) turn += 1.0f;
    if (in.joystick.x > 0.0f || in.look.x < 0.0f) turn -= 1.0f;
    if (turn == 0.0f) return;
    // Scaled by the frame time to keep the speed even: a 0.02 s frame turns 1.8 degrees.
    const float degrees = turn * kDegreesPerSecond * engine().clock().deltaTime();
    // The turn multiplies from the left, so it goes about the upright axis even when the object is
    // tilted.
    transform().SetRotation(platform::QuatFromEuler({0.0f, degrees, 0.0f}) * transform().rotation());
}

void camerarotate::Register(platform::ContentRegistry& r) {
    r.Register<camerarotate>("camerarotate");
}

void FixedJoystick::Start() {
    if (!joystick) joystick = gameObject().GetComponent<platform::UiFloatingJoystick>();
    // Read once; Update writes this position back into the background every frame, undoing any
    // move the floating stick made.
    if (auto* j = joystick.Get()) home_ = j->startingPosition();
}

void FixedJoystick::Update() {
    // The stick pack's fixed joystick: a finger anywhere on the area drives it, its background stays put.
    if (auto* j = joystick.Get())
        if (auto* bg = j->background.Get()) bg->anchoredPosition = home_;
}

void FixedJoystick::Register(platform::ContentRegistry& r) {
    r.Register<FixedJoystick>("FixedJoystick").Field("joystick", &FixedJoystick::joystick);
}

}  // namespace tabby
