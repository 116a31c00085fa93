// The on-screen movement stick. Display only: the cat moves by the command's joystick, which the input
// mapper makes from the keys, the pad or a finger. A finger going down on this element's area moves the
// stick's background there; the handle shows the command's joystick within the background.
#pragma once

#include "platform/ui/UiPointerHandler.h"
#include "platform/ui/UiRect.h"

namespace platform {

class UiFloatingJoystick : public UiPointerHandler {
  public:
    Handle<UiRect> background;
    Handle<UiRect> handle;       // a child of the background, anchored at its centre
    float handleRange = 100.0f;  // canvas units of handle travel at full tilt; match the mapper's radius

    // Where the background rests while no finger holds it (its anchored position before the first frame).
    glm::vec2 startingPosition() const { return homeKnown_ || !background ? startingPosition_ : background->anchoredPosition; }
    bool held() const { return pointerId_ >= 0; }
    // Lets go of the stick: background home, handle centred (gameplay takes control from the player).
    void ResetHandle();

    void Start() override;
    void Update() override;
    void PointerDown(const UiPointer& pointer) override;
    void PointerUp(const UiPointer& pointer) override;
    bool ClaimsPointer() const override { return false; }
    void OnDisable() override { ResetHandle(); }

  private:
    // The home position is the authored one: taken the first time it is needed, which may come before the
    // first frame (the stick hidden, and so let go, as the scene starts).
    glm::vec2 Home();

    glm::vec2 startingPosition_{0.0f};
    bool homeKnown_ = false;
    int pointerId_ = -1;
    bool reset_ = false;  // show a centred handle until the joystick next changes
};

}  // namespace platform
