// A canvas area that reports a pointer's press, drag and release (the throw aim drag, the camera look
// region). It follows one pointer at a time, the first to go down on it.
#pragma once

#include "platform/ui/UiEvent.h"
#include "platform/ui/UiPointerHandler.h"

namespace platform {

class UiPointerArea : public UiPointerHandler {
  public:
    UiEvent<const UiPointer&> onPointerDown;
    UiEvent<const UiPointer&> onDrag;
    UiEvent<const UiPointer&> onPointerUp;
    // false for an area whose drags also turn the camera or move the cat (the look region).
    bool claimsPointer = true;

    bool isPressed() const { return pointerId_ >= 0; }
    int pointerId() const { return pointerId_; }
    // Canvas units dragged during the current tick (zero in a tick without drag).
    glm::vec2 tickDelta() const;

    void PointerDown(const UiPointer& pointer) override;
    void PointerMove(const UiPointer& pointer) override;
    void PointerUp(const UiPointer& pointer) override;
    bool ClaimsPointer() const override { return claimsPointer; }
    void OnDisable() override { pointerId_ = -1; }

  private:
    int pointerId_ = -1;
    glm::vec2 delta_{0.0f};
    uint64_t deltaFrame_ = 0;
};

}  // namespace platform
