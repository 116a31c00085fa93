// The throw's aim drag.
#include "player/MoveAim.h"

#include "platform/ui/UiPointerArea.h"

namespace tabby {

namespace {
// Turns pointer events into a per-frame drag delta. Press and drag events only store the latest
// point in aim space, and Update then subtracts the point it used last time, so several drag
// events within one frame merge into one delta. Release zeroes the delta at once instead of
// waiting for the next Update.
constexpr float kSensitivity = 0.7f;
}

glm::vec2 MoveAim::AimSpace(const platform::UiPointer& pointer) {
    // The canvas counts pixels downwards; the aim counts a drag up the screen as
    // positive.
    return {pointer.screenPosition.x, -pointer.screenPosition.y};
}

void MoveAim::Awake() {
    if (auto* area = gameObject().GetComponent<platform::UiPointerArea>()) {
        area_ = area;
        area->onPointerDown.AddListener([this](const platform::UiPointer& p) { OnPointerDown(p); });
        area->onDrag.AddListener([this](const platform::UiPointer& p) { OnDrag(p); });
        area->onPointerUp.AddListener([this](const platform::UiPointer& p) { OnPointerUp(p); });
    }
}

void MoveAim::Start() {
    Sensitivity_X = kSensitivity;
    Sensitivity_Y = kSensitivity;
}

void MoveAim::Update() {
    HandleTouchDirection();
}

void MoveAim::OnPointerDown(const platform::UiPointer& pointer) {
    isPressed = true;
    currentPointerID = pointer.id;
    pointerPosition_ = AimSpace(pointer);
    // Both points start equal, so a new press yields no jump from where the last drag ended.
    previoustouchPosition = pointerPosition_;
}

void MoveAim::OnDrag(const platform::UiPointer& pointer) {
    if (pointer.id == currentPointerID) pointerPosition_ = AimSpace(pointer);
}

void MoveAim::OnPointerUp(const platform::UiPointer&) {
    isPressed = false;
    touchDirection = glm::vec2(0.0f);
}

void MoveAim::SetState(bool status) {
    if (status) {
        isPressed = true;
        OnPointerDown();
    } else {
        isPressed = false;
        touchDirection = glm::vec2(0.0f);
    }
}

void MoveAim::OnPointerDown() {
    currentPointerID = 0;
    previoustouchPosition = pointerPosition_;
}

void MoveAim::OnPointerUp() {
    isPressed = false;
    touchDirection = glm::vec2(0.0f);
}

void MoveAim::HandleTouchDirection() {
    if (!isPressed) return;
    touchDirection = pointerPosition_ - previoustouchPosition;
    // A move from (100, -200) to (110, -180) gives (10, 20); without further movement the next
    // update gives zero, because the previous point has caught up.
    previoustouchPosition = pointerPosition_;
}

}  // namespace tabby
