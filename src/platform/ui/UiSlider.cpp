// Slider value, its fill and handle, and dragging it.
#include "platform/ui/UiSlider.h"

#include "platform/content/Registry.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Screen y grows downwards, so a slider that grows upwards runs against it.
bool Vertical(SliderDirection d) {
    return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom;
}
bool Reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::BottomToTop;
}
}  // namespace

void UiSlider::Register(ContentRegistry& registry) {
    // Find is dereferenced at once, so UiSelectable must already be registered.
    registry.Register<UiSlider>("UiSlider")
        .Inherits(*registry.Find("UiSelectable"))
        .Field("minValue", &UiSlider::minValue)
        .Field("maxValue", &UiSlider::maxValue)
        .Field("wholeNumbers", &UiSlider::wholeNumbers)
        .Field("direction", &UiSlider::direction)
        .Field("fillRect", &UiSlider::fillRect)
        .Field("handleRect", &UiSlider::handleRect)
        .Field("value", &UiSlider::value_)
        .Field("onValueChanged", &UiSlider::onValueChanged);
}

float UiSlider::normalizedValue() const {
    // An empty range would divide by zero; it shows as the start.
    if (maxValue == minValue) return 0.0f;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

float UiSlider::Clamped(float v) const {
    // The minimum may exceed the maximum, while std::clamp needs its bounds in order.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // NaN and infinities become the lower bound, as NaN would pass through the clamp.
    v = std::clamp(std::isfinite(v) ? v : lo, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void UiSlider::Set(float v, bool notify) {
    float clamped = Clamped(v);
    // No event without a change, but the visuals are still refreshed because the range or
    // direction may have been altered since.
    if (clamped == value_) {
        UpdateVisuals();
        return;
    }
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void UiSlider::UpdateVisuals() {
    int axis = Vertical(direction) ? 1 : 0;
    bool reversed = Reversed(direction);
    float n = normalizedValue();
    if (UiRect* fill = fillRect.Get()) {
        // At 0.25 with BottomToTop the fill spans 0.75 to 1 and the handle sits at 0.75. Anchors
        // on the other axis stay as authored.
        fill->anchorMin[axis] = reversed ? 1.0f - n : 0.0f;
        fill->anchorMax[axis] = reversed ? 1.0f : n;
    }
    if (UiRect* handle = handleRect.Get()) {
        float at = reversed ? 1.0f - n : n;
        handle->anchorMin[axis] = handle->anchorMax[axis] = at;
    }
}

void UiSlider::DragTo(const UiPointer& pointer) {
    CanvasRect area = pointer.box;
    // Measures against the rectangle the handle's anchors refer to, so the handle lands under the
    // pointer. The slider's own box serves until that parent has been laid out.
    UiRect* moving = handleRect.Get() ? handleRect.Get() : fillRect.Get();
    if (moving && moving->gameObject().parent())
        if (auto* parentRect = moving->gameObject().parent()->GetComponent<UiRect>();
            parentRect && parentRect->laidOut())
            area = parentRect->screenRect();
    int axis = Vertical(direction) ? 1 : 0;
    float length = area.max[axis] - area.min[axis];
    if (length <= 0.0f) return;
    // For an area from 100 to 300, a pointer at 150 gives 0.25, or 0.75 once reversed; a range of
    // 0 to 10 then yields 7.5.
    float n = std::clamp((pointer.screenPosition[axis] - area.min[axis]) / length, 0.0f, 1.0f);
    if (Reversed(direction)) n = 1.0f - n;
    SetNormalizedValue(n);
}

void UiSlider::PointerDown(const UiPointer& pointer) {
    UiSelectable::PointerDown(pointer);
    // The base leaves pressed_ false on an inert control, so the value jumps to the pointer only
    // for an accepted press.
    if (pressed_) DragTo(pointer);
}

void UiSlider::PointerMove(const UiPointer& pointer) {
    // Checked again on each move, since the control can become inert while held.
    if (pressed_ && IsInteractable()) DragTo(pointer);
}

}  // namespace platform
