// The throw's aim drag.
#include "player/MoveAim.h"

#include "platform/content/Registry.h"
#include "platform/ui/UiPointerArea.h"
#include "platform/ui/UiSelectable.h"

namespace tabby {

namespace {
// Turns the drag of a pointer into a movement per frame, kept in touchDirection. The pointer
// events only record the latest position in aim space; Update then takes the difference from the
// position of the frame before, so several drag events in one frame count as one step. isPressed
// gates this, and a release sets the movement to zero. SetState and the overloads without a
// pointer let content drive the same state.
constexpr float kSensitivity = 0.7f;
}

glm::vec2 MoveAim::AimSpace(const platform::UiPointer& pointer) {
    // The canvas counts pixels downwards; the aim counts a drag up the screen as
    // positive.
    return {pointer.screenPosition.x, -pointer.screenPosition.y};
}

void MoveAim::Awake() {
    // Either a drag area of its own or a control (the throw button) that is held and dragged to aim.
    auto listen = [this](auto& control) {
        control.onPointerDown.AddListener([this](const platform::UiPointer& p) { OnPointerDown(p); });
        control.onDrag.AddListener([this](const platform::UiPointer& p) { OnDrag(p); });
        control.onPointerUp.AddListener([this](const platform::UiPointer& p) { OnPointerUp(p); });
    };
    // A drag area wins when the object has both; with neither, no listeners are attached.
    if (auto* area = gameObject().GetComponent<platform::UiPointerArea>()) {
        area_ = area;
        listen(*area);
    } else if (auto* control = gameObject().GetComponent<platform::UiSelectable>()) {
        listen(*control);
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
    // Starting both positions at the touch keeps the gap since the last touch from counting as a
    // drag.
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
    // No position comes with this call, so the drag starts from the last one recorded.
    previoustouchPosition = pointerPosition_;
}

void MoveAim::OnPointerUp() {
    isPressed = false;
    touchDirection = glm::vec2(0.0f);
}

void MoveAim::HandleTouchDirection() {
    if (!isPressed) return;
    // From (100, -300) to (110, -280) gives (10, 20), right and up. A frame without a new drag
    // event gives zero, so a resting finger adds no movement.
    touchDirection = pointerPosition_ - previoustouchPosition;
    previoustouchPosition = pointerPosition_;
}

void MoveAim::Register(platform::ContentRegistry& registry) {
    registry.Register<MoveAim>("MoveAim")
        .Field("cameraAxisX", &MoveAim::cameraAxisX)
        .Field("cameraAxisY", &MoveAim::cameraAxisY)
        .Field("_sensitivityX", &MoveAim::_sensitivityX)
        .Field("_sensitivityY", &MoveAim::_sensitivityY)
        .Op("SetState", &MoveAim::SetState)
        .Op("OnPointerDown", static_cast<void (MoveAim::*)()>(&MoveAim::OnPointerDown))
        .Op("OnPointerUp", static_cast<void (MoveAim::*)()>(&MoveAim::OnPointerUp));
}

}  // namespace tabby
