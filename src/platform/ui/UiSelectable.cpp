// State and press handling shared by the canvas's controls.
#include "platform/ui/UiSelectable.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/UiAlphaGroup.h"

namespace platform {

bool UiSelectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && UiAlphaGroup::AllowsInteraction(gameObject());
}

glm::vec4 UiSelectable::StateTint(bool interactableNow) const {
    if (!interactableNow) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

UiGraphic* UiSelectable::ResolvedTargetGraphic() const {
    if (UiGraphic* g = targetGraphic.Get()) return g;
    return gameObject().GetComponent<UiGraphic>();
}

void UiSelectable::PointerDown(const UiPointer& pointer) {
    if (!IsInteractable()) return;
    pressed_ = true;
    onPointerDown.Invoke(pointer);
}

void UiSelectable::PointerMove(const UiPointer& pointer) {
    if (pressed_) onDrag.Invoke(pointer);
}

void UiSelectable::PointerUp(const UiPointer& pointer) {
    if (!pressed_) return;
    pressed_ = false;
    onPointerUp.Invoke(pointer);
    // A press is a release over the control it went down on.
    if (pointer.overElement) Press();
}

}  // namespace platform
