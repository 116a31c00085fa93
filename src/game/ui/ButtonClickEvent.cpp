// Press feedback for a canvas button.
#include "ui/ButtonClickEvent.h"

#include "core/Constant.h"
#include "platform/anim/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiButton.h"

#include <exception>

namespace tabby {

// Gives a button a squash on press and a spring back on release, and runs its action only after a
// completed press. Start takes the button's own actions into clickEvent and listens in their
// place; OnDestroy puts them back. Pointer down and up drive the scale tweens, the release sets
// isClicked, and the click uses that flag up to run the actions. The scaling applies to
// customTransform when one is set, else to this object.
platform::SceneObject* ButtonClickEvent::Target() const {
    if (auto* o = customTransform.Get()) return o;
    return &gameObject();
}

void ButtonClickEvent::Start() {
    // Taken once, before any press, so a release returns to the true size even if the last tween
    // was cut short.
    startScale = Target()->transform().localScale();
    auto* button = gameObject().GetComponent<platform::UiButton>();
    if (!button) return;
    button_ = button;
    clickEvent = std::move(button->onClick);
    // A moved-from event has no guaranteed content, so a new empty one is assigned. Actions left
    // in it would run directly as well as through clickEvent.
    button->onClick = platform::UiEvent<>();
    clickListener_ = button->onClick.AddListener([this] { OnPointerClick(); });
    downListener_ =
        button->onPointerDown.AddListener([this](const platform::UiPointer&) { OnPointerDown(); });
    upListener_ = button->onPointerUp.AddListener([this](const platform::UiPointer&) { OnPointerUp(); });
    started_ = true;
}

void ButtonClickEvent::OnDestroy() {
    auto* button = button_.Get();
    // Without a finished Start there are no listeners to remove and no actions to return.
    if (!button || !started_) return;
    button->onClick.RemoveListener(clickListener_);
    button->onPointerDown.RemoveListener(downListener_);
    button->onPointerUp.RemoveListener(upListener_);
    button->onClick.bindings = clickEvent.bindings;
}

void ButtonClickEvent::OnPointerDown() {
    if (isDown) return;
    isDown = true;
    if (auto* animator = gameObject().GetComponent<platform::Animator>()) {
        // The animator is switched off so that it cannot write over the tweened scale. Its earlier
        // state is remembered, so one that was already off stays off after the release.
        animatorPrevState = animator->enabled();
        animator->SetEnabled(false);
    }
    platform::SceneObject* target = Target();
    platform::Tweens::KillByTarget(target->transform());
    platform::Tween::Scale(target->transform(), targetScale, speed)
        .SetEase(EaseType)
        .SetUpdate(true)
        .SetLink(*this)
        .OnComplete([this] { ReleaseAnimation(); });
}

void ButtonClickEvent::OnPointerUp() {
    if (isUp) return;
    isUp = true;
    ReleaseAnimation();
}

// Does nothing until the pointer is up, so when the squash ends under a held finger the button
// stays small. On a real release it sets isClicked, which is what lets the following click
// through.
void ButtonClickEvent::ReleaseAnimation() {
    if (!isUp) return;
    isClicked = true;
    isDown = false;
    isUp = false;
    if (auto* animator = gameObject().GetComponent<platform::Animator>())
        animator->SetEnabled(animatorPrevState);
    platform::SceneObject* target = Target();
    // A release before the squash has finished takes over from it.
    platform::Tweens::KillByTarget(target->transform());
    platform::Tween::Scale(target->transform(), startScale, speed)
        .SetEase(EaseType)
        .SetUpdate(true)
        .SetLink(*this);
}

void ButtonClickEvent::OnPointerClick() {
    // A click with no pointer before it (a key, a tap by path) is a whole press and release at once.
    if (!isClicked && !isDown) isClicked = true;
    auto* button = button_.Get();
    // A click that arrives while the pointer is still down has no release behind it and is dropped
    // here, as is one on a button that cannot be used.
    if (!isClicked || !button || !button->IsInteractable()) return;
    // Cleared before the actions run, so one release allows one run.
    isClicked = false;
    try {
        clickEvent.Invoke();
    } catch (const std::exception& e) {
        // One broken action must not take the screen down with it.
        Logger::LogError(std::string("button action failed: ") + e.what());
    }
}

// Runs the action from code without the squash. It needs Start to have run, because clickEvent
// receives the button's actions only there, and it still respects whether the button is
// interactable.
void ButtonClickEvent::CallButtonClickEvent() {
    if (!started_) return;
    isClicked = true;
    OnPointerClick();
}

void ButtonClickEvent::Register(platform::ContentRegistry& registry) {
    registry.Register<ButtonClickEvent>("ButtonClickEvent")
        .Field("EaseType", &ButtonClickEvent::EaseType)
        .Field("customTransform", &ButtonClickEvent::customTransform)
        .Field("targetScale", &ButtonClickEvent::targetScale)
        .Field("speed", &ButtonClickEvent::speed)
        .Op("CallButtonClickEvent", &ButtonClickEvent::CallButtonClickEvent);
}

}  // namespace tabby
