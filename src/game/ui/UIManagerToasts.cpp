// The screen manager's toasts.
#include "ui/UIManagerToasts.h"

#include "core/Constant.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiAlphaGroup.h"
#include "ui/Toast.h"
#include "ui/UIManager.h"

#include <algorithm>

namespace tabby {

void UIManagerToasts::ShowToast(const std::string& message, float hideDelay) {
    if (auto* toast = Toast::current.Get()) {
        toast->Show(message, hideDelay);
    } else {
        Constant::Log("Toast: " + message);
    }
}

void UIManagerToasts::Start(UIManager& ui, const platform::Handle<platform::SceneObject>& toast) {
    // The toast that was animating gives way: nothing would ever hide it once its routine is stopped.
    if (ui.toastCoroutine.IsRunning()) {
        ui.StopRoutine(ui.toastCoroutine);
        if (auto* stopped = ui.toastAnimating.Get(); stopped && stopped != toast.Get())
            stopped->SetActive(false);
    }
    // Cleared before the null check, so that passing an empty toast just stops the current one and
    // leaves no stale routine behind.
    ui.toastCoroutine = {};
    ui.toastAnimating = toast;
    if (!toast) return;
    ui.toastCoroutine = ui.StartRoutine(Animate(&ui, toast));
}

platform::Routine UIManagerToasts::Animate(platform::Handle<UIManager> ui,
                                           platform::Handle<platform::SceneObject> toast) {
    // The handle must be live here, which Start checks. The engine pointer is taken now because
    // the clock is still needed if the object disappears during a wait.
    platform::SceneObject* object = toast.Get();
    platform::Engine* engine = &object->engine();
    auto* group = object->GetComponent<platform::UiAlphaGroup>();
    if (!group) group = object->AddComponent<platform::UiAlphaGroup>();
    platform::Handle<platform::UiAlphaGroup> alpha(group);
    // The first pass of the loop sets alpha to 0 before the routine first yields, so the toast
    // does not flash at full strength.
    object->SetActive(true);

    // Linear, a step a frame, on scaled time: the pause panel freezes it.
    const platform::Micros fade = platform::SecondsToMicros(UIManager::kToastFadeSeconds);
    platform::Micros elapsed = 0;
    while (elapsed < fade) {
        // The cast keeps this from being an integer division: 125000 of 500000 microseconds gives
        // 0.25, not 0.
        if (auto* g = alpha.Get()) g->alpha = std::clamp(static_cast<float>(elapsed) / fade, 0.0f, 1.0f);
        co_await platform::NextFrame();
        elapsed += engine->clock().scaledDelta();
    }
    // The loop ends without drawing its last value, so the end of the fade is set exactly.
    if (auto* g = alpha.Get()) g->alpha = 1.0f;
    co_await platform::WaitSeconds(UIManager::kToastHoldSeconds);
    elapsed = 0;
    while (elapsed < fade) {
        if (auto* g = alpha.Get())
            g->alpha = std::clamp(1.0f - static_cast<float>(elapsed) / fade, 0.0f, 1.0f);
        co_await platform::NextFrame();
        elapsed += engine->clock().scaledDelta();
    }
    if (auto* g = alpha.Get()) g->alpha = 0.0f;
    if (auto* o = toast.Get()) o->SetActive(false);
    // toastAnimating keeps its old value, since Start reads it only while toastCoroutine is
    // running.
    if (auto* screens = ui.Get()) screens->toastCoroutine = {};
}

}  // namespace tabby
