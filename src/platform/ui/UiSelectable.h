// The base of the canvas's controls (buttons, toggles, sliders): the interactable flag, the tinted and
// squashed look while pressed or inert, and pointer-down and pointer-up events for press effects.
#pragma once

#include "platform/scene/Handle.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiPointerHandler.h"

namespace platform {

class UiSelectable : public UiPointerHandler {
  public:
    bool interactable = true;
    Handle<UiGraphic> targetGraphic;  // tinted by the state; empty: the first graphic on this object
    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float pressedScale = 1.0f;  // the element's scale while held down

    UiEvent<const UiPointer&> onPointerDown;
    // The held pointer moving (a throw button dragged to aim), over the control or not.
    UiEvent<const UiPointer&> onDrag;
    UiEvent<const UiPointer&> onPointerUp;

    // Interactable, enabled on an active object, and no alpha group above says otherwise.
    bool IsInteractable() const;
    bool pressed() const { return pressed_; }
    // The tint of the target graphic for the current state.
    glm::vec4 StateTint() const { return StateTint(IsInteractable()); }
    glm::vec4 StateTint(bool interactableNow) const;
    UiGraphic* ResolvedTargetGraphic() const;

    void PointerDown(const UiPointer& pointer) override;
    void PointerMove(const UiPointer& pointer) override;
    void PointerUp(const UiPointer& pointer) override;
    void OnDisable() override { pressed_ = false; }

    // What a tap does (a click, a toggle); false when the control is inert.
    virtual bool Press() { return false; }

  protected:
    bool pressed_ = false;
};

}  // namespace platform
