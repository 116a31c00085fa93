// Press, drag and release of one pointer on a canvas area.
#include "platform/ui/UiPointerArea.h"

#include "platform/scene/Engine.h"

namespace platform {

glm::vec2 UiPointerArea::tickDelta() const {
    // A delta stamped with an earlier frame reads as zero, so nothing has to reset it each tick.
    return deltaFrame_ == engine().clock().frameCount() ? delta_ : glm::vec2(0.0f);
}

void UiPointerArea::PointerDown(const UiPointer& pointer) {
    if (isPressed()) return;
    pointerId_ = pointer.id;
    onPointerDown.Invoke(pointer);
}

void UiPointerArea::PointerMove(const UiPointer& pointer) {
    if (pointer.id != pointerId_) return;
    uint64_t frame = engine().clock().frameCount();
    // The first move of a frame restarts the sum and later ones add to it: (3, 0) then (2, 1)
    // gives (5, 1).
    if (deltaFrame_ != frame) {
        deltaFrame_ = frame;
        delta_ = glm::vec2(0.0f);
    }
    delta_ += pointer.delta;
    onDrag.Invoke(pointer);
}

void UiPointerArea::PointerUp(const UiPointer& pointer) {
    if (pointer.id != pointerId_) return;
    // Cleared before the event, so listeners already see the area as released.
    pointerId_ = -1;
    onPointerUp.Invoke(pointer);
}

}  // namespace platform
