// The one-line message toast.
#include "ui/Toast.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/UiAlphaGroup.h"
#include "platform/ui/UiText.h"

namespace tabby {

void Toast::Awake() {
    // The newest toast takes the handle over from an earlier one.
    current = this;
    if (!toast_Text) toast_Text = gameObject().GetComponentInChildren<platform::UiText>(true);
    if (!_canvasGroup) _canvasGroup = gameObject().GetComponentInChildren<platform::UiAlphaGroup>(true);
    // Invisible until the first Show.
    if (auto* group = _canvasGroup.Get()) group->alpha = 0.0f;
}

void Toast::OnDestroy() {
    // Leaves the handle alone when a later toast already holds it.
    if (current.Get() == this) current.Reset();
}

float Toast::alpha() const {
    auto* group = _canvasGroup.Get();
    return group ? group->alpha : 0.0f;
}

void Toast::Show(const std::string& message, float hideDelay) {
    if (auto* text = toast_Text.Get()) text->text = message;
    if (auto* group = _canvasGroup.Get()) group->alpha = 1.0f;
    // No delay means gone at the next frame, not a division by zero.
    alphachange = hideDelay > 0.0f ? 1.0f / hideDelay : 100.0f;
    // A fade already running is not stopped; both routines then lower the same alpha.
    StartRoutine(FadeOut());
}

platform::Routine Toast::FadeOut() {
    for (;;) {
        co_await platform::NextFrame();
        // Looked up again after every wait, since the group may have been destroyed in between.
        auto* group = _canvasGroup.Get();
        if (!group) co_return;
        // Counted in frames, not seconds. A hide delay of 2 makes alphachange 0.5, so each frame
        // takes 0.005 and the fade needs about 200 frames; with no delay the step is 100 / 100 =
        // 1, and a single frame clears it.
        group->alpha -= alphachange / 100.0f;
        if (group->alpha <= 0.0f) co_return;
    }
}

void Toast::Register(platform::ContentRegistry& registry) {
    registry.Register<Toast>("Toast")
        .Field("toast_Text", &Toast::toast_Text)
        .Field("_canvasGroup", &Toast::_canvasGroup)
        .Field("alphachange", &Toast::alphachange);
}

}  // namespace tabby
