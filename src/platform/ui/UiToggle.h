// A canvas on/off switch (settings, costume choices): its state, a value event, an optional group where
// one toggle at a time is on, and a graphic (the tick) shown while it is on.
#pragma once

#include "platform/ui/UiSelectable.h"

namespace platform {

class UiToggleGroup;
class ContentRegistry;

class UiToggle : public UiSelectable {
  public:
    UiEvent<bool> onValueChanged;
    Handle<UiToggleGroup> group;
    Handle<UiGraphic> graphic;  // painted only while on

    bool isOn() const { return isOn_; }
    // Sets the state; the value event fires when it changes. In a group, turning one on turns the others
    // off, each with its own event; the last one on stays on unless the group allows none.
    void SetIsOn(bool on) { Set(on, true); }
    // The same without any value event, here or in the group.
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    // A tap flips it.
    bool Press() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Register(ContentRegistry& registry);

  private:
    friend class UiToggleGroup;
    void Set(bool on, bool notify);
    bool isOn_ = true;
};

}  // namespace platform
