// The throw's aim drag: turns a finger (or mouse) drag on its screen area into
// a per-frame direction.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

#include <string>

namespace platform {
class ContentRegistry;
class UiPointerArea;
struct UiPointer;
}  // namespace platform

namespace tabby {

class MoveAim : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    std::string cameraAxisX = "Mouse X";
    std::string cameraAxisY = "Mouse Y";
    float _sensitivityX = 1.0f;
    float _sensitivityY = 1.0f;

    // Pixels dragged since the last frame, +x to the right and +y up the screen.
    glm::vec2 touchDirection{0.0f};
    glm::vec2 previoustouchPosition{0.0f};
    int currentPointerID = 0;
    bool isPressed = false;
    float Sensitivity_X = 1.0f;
    float Sensitivity_Y = 1.0f;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Pointer events of its screen area.
    void OnPointerDown(const platform::UiPointer& pointer);
    void OnPointerUp(const platform::UiPointer& pointer);
    // The button forms: hold and release without a pointer of their own.
    void SetState(bool status);
    void OnPointerDown();
    void OnPointerUp();
    void HandleTouchDirection();

  private:
    void OnDrag(const platform::UiPointer& pointer);
    // Screen pixels turned to the drag's up-positive convention.
    static glm::vec2 AimSpace(const platform::UiPointer& pointer);

    platform::Handle<platform::UiPointerArea> area_;
    glm::vec2 pointerPosition_{0.0f};  // the followed pointer's last position, aim space
};

}  // namespace tabby
