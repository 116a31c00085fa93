// Where the movement stick is drawn.
#include "platform/ui/UiFloatingJoystick.h"

#include "platform/scene/Engine.h"

namespace platform {

void UiFloatingJoystick::Start() {
    if (UiRect* bg = background.Get()) startingPosition_ = bg->anchoredPosition;
}

void UiFloatingJoystick::Update() {
    UiRect* knob = handle.Get();
    if (!knob) return;
    glm::vec2 stick = engine().input().joystick;
    if (reset_ && stick == glm::vec2(0.0f)) reset_ = false;
    if (reset_) stick = glm::vec2(0.0f);
    // The joystick's +y is forward, up on the screen; canvas y grows downwards.
    knob->anchoredPosition = glm::vec2(stick.x, -stick.y) * handleRange;
}

void UiFloatingJoystick::PointerDown(const UiPointer& pointer) {
    if (held()) return;
    pointerId_ = pointer.id;
    reset_ = false;
    if (UiRect* bg = background.Get(); bg && bg->laidOut())
        bg->anchoredPosition = bg->AnchoredPositionAt(pointer.screenPosition);
}

void UiFloatingJoystick::PointerUp(const UiPointer& pointer) {
    if (pointer.id != pointerId_) return;
    pointerId_ = -1;
    if (UiRect* bg = background.Get()) bg->anchoredPosition = startingPosition_;
}

void UiFloatingJoystick::ResetHandle() {
    pointerId_ = -1;
    if (UiRect* bg = background.Get()) bg->anchoredPosition = startingPosition_;
    if (UiRect* knob = handle.Get()) knob->anchoredPosition = glm::vec2(0.0f);
    reset_ = true;
}

}  // namespace platform
