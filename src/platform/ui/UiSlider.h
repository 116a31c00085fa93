// A canvas slider (music and sound volume): a value between a minimum and a maximum, dragged by a
// pointer, shown by a fill and a handle, with a value event.
#pragma once

#include "platform/ui/UiRect.h"
#include "platform/ui/UiSelectable.h"

namespace platform {

class ContentRegistry;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
template <>
struct EnumNames<SliderDirection> {
    static constexpr std::array<std::pair<std::string_view, SliderDirection>, 4> values{{
        {"LeftToRight", SliderDirection::LeftToRight},
        {"RightToLeft", SliderDirection::RightToLeft},
        {"BottomToTop", SliderDirection::BottomToTop},
        {"TopToBottom", SliderDirection::TopToBottom},
    }};
};

class UiSlider : public UiSelectable {
  public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    // Their anchors along the slider's axis are set from the value: the fill spans from the start to the
    // value, the handle sits at it. The drag maps the pointer over the handle's parent (or the fill's,
    // or the slider's own rectangle).
    Handle<UiRect> fillRect;
    Handle<UiRect> handleRect;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamped (and rounded with wholeNumbers); the event fires when the value changes.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * n); }

    void Awake() override {
        value_ = Clamped(value_);
        UpdateVisuals();
    }
    void PointerDown(const UiPointer& pointer) override;
    void PointerMove(const UiPointer& pointer) override;

    static void Register(ContentRegistry& registry);

  private:
    void Set(float v, bool notify);
    float Clamped(float v) const;
    void UpdateVisuals();
    void DragTo(const UiPointer& pointer);
    float value_ = 0.0f;
};

}  // namespace platform
