// Where the movement stick is drawn.
#include "platform/ui/UiFloatingJoystick.h"

#include "platform/scene/Engine.h"

namespace platform {

void UiFloatingJoystick::Start() {
    Home();
}

glm::vec2 UiFloatingJoystick::Home() {
    if (!homeKnown_)
        if (UiRect* bg = background.Get()) {
            // Taken only once the background resolves; until then each call tries again.
            // Afterwards the value is fixed, however far the background is moved.
            startingPosition_ = bg->anchoredPosition;
            homeKnown_ = true;
        }
    return startingPosition_;
}

void UiFloatingJoystick::Update() {
    UiRect* knob = handle.Get();
    if (!knob) return;
    glm::vec2 stick = engine().input().joystick;
    // After a reset, a stick still tilted at (0, 1) shows as centred until it has been read as
    // zero once, or until a finger goes down.
    if (reset_ && stick == glm::vec2(0.0f)) reset_ = false;
    if (reset_) stick = glm::vec2(0.0f);
    // The joystick's +y is forward, up on the screen; canvas y grows downwards.
    knob->anchoredPosition = glm::vec2(stick.x, -stick.y) * handleRange;
}

void UiFloatingJoystick::PointerDown(const UiPointer& pointer) {
    // A second finger does not take over a stick that is already held.
    if (held()) return;
    pointerId_ = pointer.id;
    reset_ = false;
    // Must come before the background moves, or the finger's position would be taken as home.
    Home();
    if (UiRect* bg = background.Get(); bg && bg->laidOut())
        bg->anchoredPosition = bg->AnchoredPositionAt(pointer.screenPosition);
}

void UiFloatingJoystick::PointerUp(const UiPointer& pointer) {
    // Another finger lifting leaves the stick with the one that holds it.
    if (pointer.id != pointerId_) return;
    pointerId_ = -1;
    if (UiRect* bg = background.Get()) bg->anchoredPosition = Home();
}

void UiFloatingJoystick::ResetHandle() {
    pointerId_ = -1;
    if (UiRect* bg = background.Get()) bg->anchoredPosition = Home();
    if (UiRect* knob = handle.Get()) knob->anchoredPosition = glm::vec2(0.0f);
    reset_ = true;
}

}  // namespace platform
