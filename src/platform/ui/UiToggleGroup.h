// A set of toggles of which at most one is on (a choice among options).
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace platform {

class UiToggle;

class UiToggleGroup : public Component {
  public:
    bool allowSwitchOff = false;  // whether the last toggle on may be turned off

    bool AnyTogglesOn() const;
    std::vector<UiToggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

  private:
    friend class UiToggle;
    void Add(UiToggle& toggle);
    void Remove(UiToggle& toggle);
    // `on` has just been turned on: every other member goes off.
    void ToggleTurnedOn(UiToggle& on, bool notify);
    std::vector<Handle<UiToggle>> toggles_;
};

}  // namespace platform
